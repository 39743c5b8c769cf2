/*
 * Fills a shop section with skin buttons and keeps them in step with which skins are locked, owned
 * and in use. ShopSection::Create builds the buttons and gives them their skins; Show then
 * subscribes to them, and Hide undoes that, so Create has to come before Show. A tap that uses a
 * skin arrives in CreatedButtonOnUseSkin, a random unlock goes through UnlockRandom and Search,
 * and both end in SelectButton, which puts the skin to use and refreshes the section. The section
 * keeps one used skin, which it reads through its first button.
 */
#include "framework/ui/shop/shop_section.h"

#include "engine/assets/content.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/scroll/scroll_content_controller.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/utils/list_utills.h"

namespace framework {

void SelectionButtonBase::Init() {
    _selectSectionButton->OnClick.Remove(this, &SelectionButtonBase::OnSectionSelected);
    _selectSectionButton->OnClick.Add(this, &SelectionButtonBase::OnSectionSelected);
}

void SelectionButtonBase::Dispose() {
    _dynamic.Hide({}, false);
    _selectSectionButton->OnClick.Remove(this, &SelectionButtonBase::OnSectionSelected);
}

void SelectionButtonBase::SwitchActivity(bool isActive, bool isForce) {
    if (isActive) {
        _dynamic.Show({}, isForce);
        // The reorder waits for the end of the frame, so code that runs right after this call
        // still sees the old sibling order.
        DelayManager::Instance()->ExecuteInEndOnFrame({this, [this] { GetSceneObject().SetAsLastSibling(); }});
    } else {
        _dynamic.Hide({}, isForce);
    }
    if (_switchable)
        _switchable->SwitchActivity(isActive);
}

void SelectionButtonBase::SwitchAttentionMarkerActivity(bool isActive) {
    if (_switchableAttentionMarker)
        _switchableAttentionMarker->SwitchActivity(isActive);
}

// Because an empty list is refused here, FirstSkinType can take front() without a check. Null
// entries are refused as well.
void ShopSubsectionBaseInfo::WhenLoaded() {
    if (SubsectionSkins.empty())
        throw ContentError("a subsection needs at least one skin");
    for (const Ref<RewardSO>& skin : SubsectionSkins)
        if (!skin || !skin.Is<ISkinReward>())
            throw ContentError("every entry of subsectionSkins must be a skin");
}

// Built on the first call and then kept, so later changes to SubsectionSkins don't show. The
// rewards keep the authored order, and the reference stays valid as long as this info lives.
const std::vector<Ref<ISkinReward>>& ShopSubsectionBaseInfo::SubsectionSkinsRewards() {
    if (!_hasRewards) {
        _hasRewards = true;
        for (const Ref<RewardSO>& skin : SubsectionSkins)
            if (const Ref<ISkinReward> reward = skin.As<ISkinReward>())
                _subsectionSkinsRewards.push_back(reward);
    }
    return _subsectionSkinsRewards;
}

void ShopSubsectionBase::Initialize(const std::string& text, Vector2 size) {
    _sectionText->SetText(text);
    // With a fitter the size argument goes unused, and the rect's size isn't set here.
    if (_customContentSizeFitter) {
        _customContentSizeFitter->SetDirty(true);
        return;
    }
    const float length = glm::length(size);
    // The test avoids a division by zero. For a zero size, unit is (0, 0) and the rect keeps its
    // present extent on both axes.
    const Vector2 unit = length <= 0.00001f ? Vector2{} : size / length;
    // An axis that is zero in size keeps its extent. With size (300, 0) and a present delta of
    // (100, 50), unit is (1, 0), and the result is (300, 0) + (0, 1) * (100, 50) = (300, 50).
    _rootRectTransform->SetSizeDelta(size + (Vector2(1) - unit) * _rootRectTransform->SizeDelta());
}

void ShopSubsectionBase::SwitchActivity(bool isActive) {
    if (!isActive || !_shouldDisableGrid || !_gridLayout || !_gridLayout->IsEnabled() || _isGridPending)
        return;
    // Set before the delayed call and not cleared in it, so repeated activation schedules the
    // switch-off a single time.
    _isGridPending = true;
    // The grid needs to be enabled for a layout pass to place its children. Disabling it right
    // away could leave the buttons unplaced.
    DelayManager::Instance()->ExecuteInOneFrame({this, [this] { _gridLayout->SetEnabled(false); }});
}

// Each handler is removed before it is added, so a second Show without a Hide between them doesn't
// make one click count twice. A handler added here needs its removal in Hide.
void ShopSectionBase::Show() {
    for (const Ref<ShopButtonBase>& button : _createdButtons) {
        button->Show();
        button->OnPlayButtonClicked.Remove(this, &ShopSectionBase::CreatedButtonOnOnPlayButtonClicked);
        button->OnPlayButtonClicked.Add(this, &ShopSectionBase::CreatedButtonOnOnPlayButtonClicked);
        button->OnButtonSelected.Remove(this, &ShopSectionBase::CreatedButtonOnOnButtonSelected);
        button->OnButtonSelected.Add(this, &ShopSectionBase::CreatedButtonOnOnButtonSelected);
        button->OnUseSkin.Remove(this, &ShopSectionBase::CreatedButtonOnUseSkin);
        button->OnUseSkin.Add(this, &ShopSectionBase::CreatedButtonOnUseSkin);
        button->OnGetTypeElementRefresh.Remove(this, &ShopSectionBase::OnSectionElementRefresh);
        button->OnGetTypeElementRefresh.Add(this, &ShopSectionBase::OnSectionElementRefresh);
    }
    RefreshSection();
    if (_selectSectionButton) {
        _selectSectionButton->OnSectionButtonClicked.Remove(
            this, &ShopSectionBase::SelectSectionButtonOnOnSectionButtonClicked);
        _selectSectionButton->OnSectionButtonClicked.Add(this,
                                                         &ShopSectionBase::SelectSectionButtonOnOnSectionButtonClicked);
    }
    RefreshAttention();
    if (_customContentSizeFitter)
        _customContentSizeFitter->SetDirty(true);
    if (_scrollContentController) {
        // Stays -1 if no button is in the Used state. The loop doesn't stop at a match, so with
        // several the last one wins.
        int focus = -1;
        for (size_t i = 0; i < _createdButtons.size(); ++i)
            if (_createdButtons[i]->CurrentState() == SkinState::Used)
                focus = static_cast<int>(i);
        _scrollContentController->SetCustomDefaultFocusIndex(focus);
        const Ref<ScrollContentController> scroll = _scrollContentController;
        DelayManager::Instance()->ExecuteBeforeLateUpdate({scroll, [scroll] { scroll->FullRefresh(); }});
    }
}

void ShopSectionBase::Hide() {
    for (const Ref<ShopButtonBase>& button : _createdButtons) {
        button->Hide();
        button->OnPlayButtonClicked.Remove(this, &ShopSectionBase::CreatedButtonOnOnPlayButtonClicked);
        button->OnButtonSelected.Remove(this, &ShopSectionBase::CreatedButtonOnOnButtonSelected);
        button->OnUseSkin.Remove(this, &ShopSectionBase::CreatedButtonOnUseSkin);
        button->OnGetTypeElementRefresh.Remove(this, &ShopSectionBase::OnSectionElementRefresh);
    }
    if (_selectSectionButton)
        _selectSectionButton->OnSectionButtonClicked.Remove(
            this, &ShopSectionBase::SelectSectionButtonOnOnSectionButtonClicked);
}

// The buttons are refreshed on activation, not on deactivation. Without withPartial the tab keeps
// its state, and SwitchPartialSectionActivity can switch it separately.
void ShopSectionBase::SwitchSectionActivity(bool isActive, bool withPartial, bool isForce) {
    if (_shouldDeactivateSection)
        _rootSectionObject->SetActive(isActive);
    if (isActive) {
        RefreshButtonsUsedSkinReward();
        RefreshSectionElements();
    }
    if (withPartial)
        SwitchPartialSectionActivity(isActive, isForce);
}

void ShopSectionBase::SwitchPartialSectionActivity(bool isActive, bool isForce) {
    if (_selectSectionButton)
        _selectSectionButton->SwitchActivity(isActive, isForce);
}

void ShopSectionBase::RefreshSectionElements() {
    for (const Ref<ShopButtonBase>& button : _createdButtons)
        button->RefreshButton();
}

// Asks the first button's skin handler and takes the answer for the whole section. With no
// buttons, or no skin on the first, the earlier used reward stays.
void ShopSectionBase::RefreshButtonsUsedSkinReward() {
    if (!_createdButtons.empty() && _createdButtons.front()->Skin())
        SetUsedReward(_createdButtons.front()->Skin()->SkinHandler()->UsedSkinReward());
}

// One locked button is enough to show the row. With none locked, which includes a section without
// buttons, the row is hidden if _disableButtonsAtSkinsUnlocked is set and otherwise left as it
// was.
void ShopSectionBase::RefreshBottomButtonsRootActive() {
    if (!_bottomButtonsRoot)
        return;
    const bool hasLocked = std::ranges::any_of(
        _createdButtons, [](const Ref<ShopButtonBase>& button) { return button->CurrentState() == SkinState::Locked; });
    if (hasLocked)
        _bottomButtonsRoot->SetActive(true);
    else if (_disableButtonsAtSkinsUnlocked)
        _bottomButtonsRoot->SetActive(false);
}

void ShopSectionBase::RefreshAttention() {
    if (_selectSectionButton)
        _selectSectionButton->SwitchAttentionMarkerActivity(CanNotify());
}

void ShopSectionBase::RefreshSection() {
    RefreshButtonsUsedSkinReward();
    RefreshSectionElements();
    RefreshBottomButtonsRootActive();
}

bool ShopSectionBase::CanNotify() {
    return std::ranges::any_of(_createdButtons, [](const Ref<ShopButtonBase>& button) { return button->CanNotify(); });
}

void ShopSectionBase::HideSelectedButtons() {
    for (const Ref<ShopButtonBase>& button : _createdButtons)
        if (button->IsActive())
            button->SwitchSelectionState(false);
}

// The button must carry a skin, as it is used without a check. shouldCollect is true from
// CreatedButtonOnUseSkin and false from FinishUnlock, because Search has collected the skin by
// then.
void ShopSectionBase::SelectButton(const Ref<ShopButtonBase>& button, ImpactFeedback impact,
                                   const Ref<AudioSystemUnit>& sound, const std::string& unlockType,
                                   bool shouldCollect) {
    TapticManager::Instance()->Impact(impact);
    if (sound)
        SfxAudioSystem::Instance()->Play(sound);
    if (shouldCollect)
        CollectButton(button, unlockType);
    // Use comes before RefreshButtonsUsedSkinReward, which asks the handler for the used skin and
    // would otherwise read the state from before the change. Listeners of OnItemFinishUnlock run
    // ahead of the section's own refresh.
    button->Skin()->Use();
    button->SelectButton(false);
    OnItemFinishUnlock.Raise();
    RefreshButtonsUsedSkinReward();
    RefreshSectionElements();
    RefreshBottomButtonsRootActive();
    RefreshAttention();
}

void ShopSectionBase::CollectButton(const Ref<ShopButtonBase>& button, const std::string& unlockType) {
    button->Skin()->Collect(SkinValue(0, SkinGetType::MainCurrency, unlockType, false), true);
}

void ShopSectionBase::CreatedButtonOnOnButtonSelected(Ref<ShopButtonBase> button) {
    // Comes before the event, so that a listener that selects the new button doesn't have its
    // selection cleared again.
    HideSelectedButtons();
    OnSectionButtonSelected.Raise(button);
}

void ShopSectionBase::CreatedButtonOnUseSkin(Ref<ShopButtonBase> button, ImpactFeedback impact,
                                             Ref<AudioSystemUnit> sound) {
    SelectButton(button, impact, sound, "", true);
    // Raised last, so listeners find the skin in use and the section already refreshed.
    OnSectionButtonUseSkin.Raise(button);
}

// Many balance changes can come in one frame; the section refreshes once in it.
void ShopSectionBase::OnSectionElementRefresh() {
    if (!_shouldSectionRefreshInCurrentFrame)
        return;
    // Lowered before the refresh, so a call set off by the refresh itself returns at the top
    // instead of recursing. Calls made until the flag is back are dropped, not queued.
    _shouldSectionRefreshInCurrentFrame = false;
    RefreshSectionElements();
    RefreshAttention();
    OnSectionRefresh.Raise();
    DelayManager::Instance()->ExecuteInOneFrame({this, [this] { _shouldSectionRefreshInCurrentFrame = true; }});
}

// FirstSubsectionName and FirstSkinType take front() of this list and rely on the check.
void ShopSection::WhenLoaded() {
    if (_shopSubsections.empty())
        throw ContentError("a shop section needs at least one subsection");
}

// Meant to run once per section: a second run would add a second set of subsections and buttons,
// and the handlers are added without a removal first.
void ShopSection::Create() {
    for (const Ref<UnlockRandomElementButton>& button : _unlockRandomButtons)
        button->SetSectionKey(SectionKey());
    for (const Owned<ShopSubsectionBaseInfo>& info : _shopSubsections) {
        const Ref<ShopSubsectionBase> subsection = Instantiate(Ref(_shopSubsectionPrefab), _subsectionsRoot);
        _subsections.push_back(subsection);
        const std::vector<Ref<ISkinReward>>& skins = info->SubsectionSkinsRewards();
        for (const Ref<ISkinReward>& skin : skins) {
            const Ref<ShopButtonBase> button = Instantiate(Ref(_shopButtonPrefab), subsection->ShopElementsRoot());
            button->Create();
            button->SetSkin(skin);
            MutableCreatedButtons().push_back(button);
        }
        subsection->Initialize(info->SubsectionName, info->Size);
    }
    for (const Ref<UnlockRandomElementButton>& button : _unlockRandomButtons) {
        button->OnClicked.Add(this, &ShopSection::OnUnlockRandomButtonClicked);
        button->OnSpendSettingsRefresh.Add(this, &ShopSection::OnSectionElementRefresh);
    }
    // A deep-link skin that is already collected replaces the skin the first button got in the
    // loop above. If it isn't collected when Create runs, the buttons stay as built.
    if (_defaultDeepLinkSkin && _defaultDeepLinkSkin->IsCollected() && !CreatedButtons().empty())
        if (const Ref<ISkinReward> skin = _defaultDeepLinkSkin->Reward().As<ISkinReward>()) {
            CreatedButtons().front()->Create();
            CreatedButtons().front()->SetSkin(skin);
        }
}

std::string ShopSection::FirstSubsectionName() {
    return _shopSubsections.front()->SubsectionName;
}

std::string ShopSection::FirstSkinType() {
    return _shopSubsections.front()->SubsectionSkinsRewards().front()->SkinType();
}

bool ShopSection::CanNotify() {
    if (ShopSectionBase::CanNotify())
        return true;
    // LockedButtonsCount is 0 unless a subclass overrides it, and then the unlock-random buttons
    // aren't asked at all.
    return LockedButtonsCount() > 0 &&
           std::ranges::any_of(_unlockRandomButtons,
                               [](const Ref<UnlockRandomElementButton>& button) { return button->CanNotify(); });
}

void ShopSection::SwitchSectionActivity(bool isActive, bool withPartial, bool isForce) {
    ShopSectionBase::SwitchSectionActivity(isActive, withPartial, isForce);
    for (const Ref<ShopSubsectionBase>& subsection : _subsections)
        subsection->SwitchActivity(isActive);
}

void ShopSection::RefreshSectionElements() {
    ShopSectionBase::RefreshSectionElements();
    const int locked = LockedButtonsCount();
    for (const Ref<UnlockRandomElementButton>& button : _unlockRandomButtons)
        button->Refresh(locked);
}

void ShopSection::FinishUnlock(const Ref<ShopButtonBase>& button, const std::string& unlockType) {
    SelectButton(button, _finishUnlockImpact, _finishUnlockSound, unlockType, false);
}

void HorizontalShopSection::WhenLoaded() {
    ShopSection::WhenLoaded();
    // With a count of 0, Search would make no picks and so find no winner among several locked
    // buttons.
    if (_searchRandomButtonInfo.SearchesCount < 1)
        throw ContentError("searchesCount must be at least 1");
}

std::vector<Ref<ShopButtonBase>> HorizontalShopSection::LockedButtons() const {
    std::vector<Ref<ShopButtonBase>> locked;
    for (const Ref<ShopButtonBase>& button : CreatedButtons())
        if (button->Skin()->CurrentSkinState() == SkinState::Locked)
            locked.push_back(button);
    return locked;
}

std::vector<Ref<ShopButtonBase>> HorizontalShopSection::OpenedButtons() const {
    std::vector<Ref<ShopButtonBase>> opened;
    for (const Ref<ShopButtonBase>& button : CreatedButtons())
        if (button->Skin()->CurrentSkinState() != SkinState::Locked)
            opened.push_back(button);
    return opened;
}

int HorizontalShopSection::OpenedButtonsCount() {
    return static_cast<int>(OpenedButtons().size());
}

void HorizontalShopSection::SwitchSectionActivity(bool isActive, bool withPartial, bool isForce) {
    ShopSection::SwitchSectionActivity(isActive, withPartial, isForce);
    // Runs on activation as well as deactivation, so a search doesn't go on across a switch.
    StopUnlock();
}

void HorizontalShopSection::Hide() {
    ShopSection::Hide();
    StopUnlock();
}

void HorizontalShopSection::UnlockRandom(const std::string& unlockType) {
    std::vector<Ref<ShopButtonBase>> locked = LockedButtons();
    if (!locked.empty())
        _searchRoutine = StartRoutine(Search(std::move(locked), unlockType));
}

// Unblocks the UI even if no search is running. A search stopped during its flashes doesn't reach
// FinishUnlock; its skin is collected by then, but isn't put to use by the search.
void HorizontalShopSection::StopUnlock() {
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Default);
    _searchRoutine.Stop();
    _searchRoutine = {};
}

// Takes its arguments by value because the coroutine goes on after UnlockRandom has returned;
// references could dangle after the first co_await.
Routine HorizontalShopSection::Search(std::vector<Ref<ShopButtonBase>> lockedButtons, std::string unlockType) {
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Default);
    Ref<ShopButtonBase> winner;
    std::vector<Ref<ShopButtonBase>> picks;
    if (lockedButtons.size() == 1) {
        winner = lockedButtons.front();
        CollectButton(winner, unlockType);
    } else {
        for (int i = 0; i < _searchRandomButtonInfo.SearchesCount; ++i) {
            // The first pick has no predecessor to pass along. With exactly two locked buttons the
            // previous pick isn't passed either, so the same button can come up twice in a row.
            if (lockedButtons.size() == 2 || picks.empty())
                picks.push_back(ListUtills::GetRandomElement(lockedButtons));
            else
                picks.push_back(ListUtills::GetRandomElement(lockedButtons, picks.back()));
        }
        // The last pick wins, so the flashes end on the winner. It is collected before the first
        // flash, so stopping the animation doesn't lose the unlock.
        if (!picks.empty())
            winner = picks.back();
        if (winner)
            CollectButton(winner, unlockType);
        for (size_t i = 0; i < picks.size(); ++i) {
            TapticManager::Instance()->Impact(_findRandomImpact);
            if (_findRandomSound)
                SfxAudioSystem::Instance()->Play(_findRandomSound);
            picks[i]->PlayFindAnimation();
            // The wait follows the last flash too, which leaves the winner's animation some time
            // before FinishUnlock refreshes the section.
            co_await Wait::RealSeconds(_searchRandomButtonInfo.TimeBetweenSwitch +
                                       _searchRandomButtonInfo.IncreaseTimeDelta * static_cast<float>(i));
        }
    }
    // The block is lifted before FinishUnlock, so listeners of OnItemFinishUnlock run after it.
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Default);
    _searchRoutine = {};
    if (winner)
        FinishUnlock(winner, unlockType);
}

} // namespace framework
