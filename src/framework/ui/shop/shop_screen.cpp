/*
 * Switches a shop screen between its sections and leaves the movement to a separate change object.
 * A section's selected event reaches ShopSectionOnOnSectionSelectedEvent, which keeps the old
 * section as the previous one, activates the new one and hands FinishChangeSection over as the
 * callback. The scrolling change sets the sections side by side, slides their common root and
 * calls back when the slide completes. _prevSection holds the section that is still to be switched
 * off, which lets a new selection settle an unfinished change first.
 */
#include "framework/ui/shop/shop_screen.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/utils/list_utills.h"

namespace framework {

void ShopSectionChangeImpl::ChangeSection(const Ref<ShopSectionBase>& section, Callback<Ref<ShopSectionBase>> callback,
                                          bool isForce) {
    // Both are stored before StartChange, so an implementation that finishes within that call
    // already finds its section and callback.
    _targetSection = section;
    _changeCallback = std::move(callback);
    StartChange(section, isForce);
}

void ShopSectionChangeImpl::InvokeFinish() {
    // The callback is taken out of the field before it runs. It is thus called once per change,
    // and a new change started from inside it keeps its own callback.
    if (Callback<Ref<ShopSectionBase>> callback = std::exchange(_changeCallback, {}))
        callback(_targetSection);
}

void ScrollShopSectionChangeImpl::Create(ShopScreenBase& screen) {
    ShopSectionChangeImpl::Create(screen);
    const Vector2 size = _rootRect->GetRect().Size();
    const auto& sections = screen.Sections();
    // Places section i at i widths: with a width of 1000, three sections stand at x 0, 1000 and
    // 2000. A section without a rect is skipped, but its slot stays empty.
    for (size_t i = 0; i < sections.size(); ++i) {
        const Ref<RectTransform> rect = sections[i]->RootSectionRect();
        if (!rect)
            continue;
        rect->SetAnchoredPosition({size.x * static_cast<float>(i), rect->AnchoredPosition().y});
        rect->SetSizeDelta(size);
    }
    const float width = size.x * static_cast<float>(sections.size());
    _scrollRoot->SetSizeDelta({width, size.y});
    // Lines up the left edges of a centred root and the viewport. With a width of 1000, three
    // sections and a rect starting at -500, the root is 3000 wide and sits at -500 + 1500 = 1000.
    _scrollRoot->SetAnchoredPosition({_rootRect->GetRect().x + width / 2, 0});
}

void ScrollShopSectionChangeImpl::StartChange(const Ref<ShopSectionBase>& section, bool isForce) {
    // Stops a slide still under way, so two tweens do not pull the root to different places.
    _scrollTween.Kill();
    const Ref<RectTransform> rect = section->RootSectionRect();
    // Moving the root by the opposite of the section's offset brings that section to the middle: a
    // local x of 1000 gives a target of -1000. Without a rect the target is 0.
    const float target = rect ? -rect->GetSceneObject().LocalPosition().x : 0;
    const Ref<RectTransform> root = _scrollRoot;
    if (isForce) {
        root->SetAnchoredPosition({target, root->AnchoredPosition().y});
        return;
    }
    _scrollTween =
        Tweens::To(
            root, [root] { return root->AnchoredPosition().x; },
            Callback<float>(root, [root](float x) { root->SetAnchoredPosition({x, root->AnchoredPosition().y}); }),
            target, _focusInfo.Duration)
            .SetEase(_focusInfo.Curve)
            .OnComplete({root, [this] { InvokeFinish(); }});
}

void ScrollShopSectionChangeImpl::InvokeFinish() {
    ShopSectionChangeImpl::InvokeFinish();
    _scrollTween = {};
}

void ScrollShopSectionChangeImpl::Dispose() {
    ShopSectionChangeImpl::Dispose();
    // Keeps a slide from moving the root after the screen is hidden.
    _scrollTween.Kill();
}

void ShopScreenBase::WhenLoaded() {
    ScreenBase::WhenLoaded();
    // Rejects an empty list and null entries at load, since the other methods index and
    // dereference the sections unchecked.
    if (_sections.empty() || std::ranges::count(_sections, nullptr) > 0)
        throw ContentError("a shop needs its sections");
}

void ShopScreenBase::Create() {
    ScreenBase::Create();
    // The layouts stay enabled until the end of the frame, which gives them time to place their
    // children before they are switched off.
    DelayManager::Instance()->ExecuteInEndOnFrame({this, [this] {
                                                       for (const Ref<LayoutGroup>& layout : _disabledLayouts)
                                                           if (layout)
                                                               layout->SetEnabled(false);
                                                   }});
    for (const Ref<ShopSectionBase>& section : _sections)
        section->OnSectionRefresh.Add(this, &ShopScreenBase::OnOnSectionRefresh);
    _sectionChangeImpl->Create(*this);
}

void ShopScreenBase::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    // A negative index means that no section was chosen yet. Later openings keep the index that
    // Hide stored, unless the show data names a section.
    if (_openSectionIndex < 0)
        _openSectionIndex = _startSectionIndex;
    if (const auto info = std::dynamic_pointer_cast<IShopScreenShowInfo>(data))
        _openSectionIndex = ListUtills::ClampIndex(_sections, info->OpenSectionIndex());
}

void ShopScreenBase::Subscribe(bool isSubscribed) {
    for (const Ref<ShopSectionBase>& section : _sections) {
        // Everything is removed first, whichever way the call goes, so subscribing twice still
        // leaves one handler per event.
        section->OnPlayEvent.Remove(this, &ShopScreenBase::ShopSectionOnOnPlayEvent);
        section->OnSectionSelectedEvent.Remove(this, &ShopScreenBase::ShopSectionOnOnSectionSelectedEvent);
        section->OnItemFinishUnlock.Remove(this, &ShopScreenBase::SectionOnOnItemFinishUnlock);
        section->OnSectionButtonSelected.Remove(this, &ShopScreenBase::SectionOnOnSectionButtonSelected);
        section->OnSectionButtonUseSkin.Remove(this, &ShopScreenBase::SectionOnOnSectionButtonUseSkin);
        if (!isSubscribed)
            continue;
        section->OnPlayEvent.Add(this, &ShopScreenBase::ShopSectionOnOnPlayEvent);
        section->OnSectionSelectedEvent.Add(this, &ShopScreenBase::ShopSectionOnOnSectionSelectedEvent);
        section->OnItemFinishUnlock.Add(this, &ShopScreenBase::SectionOnOnItemFinishUnlock);
        section->OnSectionButtonSelected.Add(this, &ShopScreenBase::SectionOnOnSectionButtonSelected);
        section->OnSectionButtonUseSkin.Add(this, &ShopScreenBase::SectionOnOnSectionButtonUseSkin);
    }
    const std::pair<Ref<Button>, void (ShopScreenBase::*)()> buttons[] = {
        {_closeButton, &ShopScreenBase::OnCloseButtonClicked},
        {_switchSectionRight, &ShopScreenBase::SwitchSectionRight},
        {_switchSectionLeft, &ShopScreenBase::SwitchSectionLeft},
    };
    for (const auto& [button, handler] : buttons) {
        // The buttons are optional; a shop without arrows or a close button skips them.
        if (!button)
            continue;
        button->OnClick.Remove(this, handler);
        if (isSubscribed)
            button->OnClick.Add(this, handler);
    }
}

void ShopScreenBase::Show() {
    ScreenBase::Show();
    _sectionChangeImpl->Initialize();
    // With no current section, the first selection counts as a change even if it is the section
    // shown last time, and it is made without animation.
    _currentSection = {};
    // Comes before SelectSection, so that an event raised while a section is being selected
    // reaches this screen.
    Subscribe(true);
    for (const Ref<ShopSectionBase>& section : _sections)
        section->SwitchSectionActivity(false, true, true);
    SelectSection(StartSectionIndex(), false);
}

void ShopScreenBase::Hide() {
    ScreenBase::Hide();
    _sectionChangeImpl->Dispose();
    // Remembered so that the next opening starts in the section the player left.
    _openSectionIndex = _currentSectionIndex;
    Subscribe(false);
}

void ShopScreenBase::SelectSection(int index, bool isAnimate) {
    // Applies just while the section is being selected. It is set back to true below, so later
    // selections by the player are animated.
    _animateChange = isAnimate;
    _currentSectionIndex = ListUtills::ClampIndexCircle(_sections, index);
    _sections[_currentSectionIndex]->SelectSection();
    _animateChange = true;
}

void ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) {
    // Selecting the open section again does nothing, so its change is not restarted.
    if (section == _currentSection)
        return;
    const bool isForce = !_currentSection || !_animateChange;
    // Settles an interrupted change. If C is selected while A gives way to B, A is switched off
    // and B is reported first; then B becomes the previous section and C the current one.
    if (_prevSection)
        FinishChangeSection(_prevSection);
    _prevSection = _currentSection;
    if (_prevSection)
        _prevSection->SwitchPartialSectionActivity(false, false);
    _currentSection = section;
    // Looked up again because a section can be selected without going through SelectSection, and
    // Hide stores this index.
    _currentSectionIndex = static_cast<int>(std::ranges::find(_sections, section) - _sections.begin());
    section->SwitchSectionActivity(true, true, isForce);
    _sectionChangeImpl->ChangeSection(section, {this, &ShopScreenBase::FinishChangeSection}, isForce);
}

// Ignores its argument and works from the fields. On the first selection there is no previous
// section, so it just reports the current one.
void ShopScreenBase::FinishChangeSection(Ref<ShopSectionBase>) {
    if (_prevSection)
        _prevSection->SwitchSectionActivity(false, false, false);
    OnSectionChanged.Raise(_currentSection);
    _prevSection = {};
}

bool ShopScreenBase::CanNotify() const {
    return std::ranges::any_of(_sections, [](const Ref<ShopSectionBase>& section) { return section->CanNotify(); });
}

// Returns the first section whose first skin type matches. Without a match it gives -1 and clears
// the section.
int ShopScreenBase::GetSectionIndexForType(const Ref<ISkinReward>& skinReward, Ref<ShopSectionBase>& section) const {
    for (size_t i = 0; i < _sections.size(); ++i)
        if (_sections[i]->FirstSkinType() == skinReward->SkinType()) {
            section = _sections[i];
            return static_cast<int>(i);
        }
    section = {};
    return -1;
}

int ShopScreenBase::GetSectionIndex(const Ref<ISkinReward>& skinReward, Ref<ShopSectionBase>& section,
                                    Ref<ShopButtonBase>& button) const {
    // Searches the buttons created so far for this very skin object, so a skin whose button does
    // not exist yet gives -1, with both references cleared.
    for (size_t i = 0; i < _sections.size(); ++i)
        for (const Ref<ShopButtonBase>& created : _sections[i]->CreatedButtons())
            if (created->Skin() == skinReward) {
                section = _sections[i];
                button = created;
                return static_cast<int>(i);
            }
    section = {};
    button = {};
    return -1;
}

void ShopScreenBase::RefreshCurrentSection() {
    // Nothing has been selected before the first Show, so there is nothing to refresh.
    if (!_currentSection)
        return;
    _currentSection->RefreshButtonsUsedSkinReward();
    _currentSection->RefreshSectionElements();
    _currentSection->RefreshBottomButtonsRootActive();
}

void ShopScreenBase::OnOnSectionRefresh() {
    // The first refresh opens a pause until the delayed call below, and others in that time are
    // dropped: three sections refreshing together raise one event.
    if (!_shouldInvokeSectionRefreshInCurrentFrame)
        return;
    _shouldInvokeSectionRefreshInCurrentFrame = false;
    OnSectionRefresh.Raise();
    DelayManager::Instance()->ExecuteInOneFrame({this, [this] { _shouldInvokeSectionRefreshInCurrentFrame = true; }});
}

void HorizontalShopScreen::ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) {
    // Compared before the base call, which makes this section the current one; afterwards the two
    // would be equal and the header would keep its old text.
    const bool isChange = section != CurrentSection();
    ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(section);
    if (isChange && _currentSectionHeader)
        _currentSectionHeader->SetText(section->FirstSubsectionName());
}

} // namespace framework
