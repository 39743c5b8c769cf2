// A section of the shop: the skins of one kind as a grid of shop buttons in titled subsections, with a tab button
// and a bottom row of unlock-random buttons. `HorizontalShopSection` also runs the random unlock's search.
#pragma once

#include "engine/ui/layout_groups.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/scroll/scroll_content_controller.h"
#include "framework/ui/shop/shop_button.h"
#include "framework/ui/shop/unlock_random_element_button.h"
#include "framework/ui/widgets/custom_layout.h"

namespace framework {

/// The tab of a section.
class SelectionButtonBase : public Component {
public:
    Event<> OnSectionButtonClicked;

    // Creates the sequence that Init's counterpart Dispose and SwitchActivity play, so it has to
    // run before them.
    virtual void Setup() { _dynamic.Create(); }
    virtual void Init();
    virtual void Dispose();
    void SwitchActivity(bool isActive, bool isForce);
    void SwitchAttentionMarkerActivity(bool isActive);

private:
    void OnSectionSelected() { OnSectionButtonClicked.Raise(); }

    Required<Button> _selectSectionButton;
    // Both may be left unset and are tested before use. The first follows whether the tab is the
    // active one, the second whether the section has something to notify about.
    Ref<SwitchableUiElementBase> _switchable, _switchableAttentionMarker;
    DynamicShowHideUiElementsSequence _dynamic;

    BOOST_DESCRIBE_CLASS(SelectionButtonBase, (Component), (), (),
                         (_selectSectionButton, _switchable, _switchableAttentionMarker, _dynamic))
};

// Ties the tab to the screen's life: Create sets it up, Show starts listening for clicks, and Hide
// stops listening and hides the dynamic elements.
class SelectShopSectionButton : public SelectionButtonBase, public IScreenComponent {
public:
    void Create() override { Setup(); }
    void Show() override { Init(); }
    void Hide() override { Dispose(); }

    BOOST_DESCRIBE_CLASS(SelectShopSectionButton, (SelectionButtonBase), (), (), ())
};

/// One titled grid of a section, as authored.
class ShopSubsectionBaseInfo : public Object {
public:
    /// A term.
    std::string SubsectionName;
    // ShopSection::Create makes one button per entry, in this order, so a skin listed twice gets
    // two buttons.
    std::vector<Ref<RewardSO>> SubsectionSkins;
    // A zero on one axis keeps the extent the subsection's rect already has there. Where the
    // subsection has a content size fitter, the value isn't used.
    Vector2 Size{};

    const std::vector<Ref<ISkinReward>>& SubsectionSkinsRewards();

private:
    /// Each entry must be a skin: the buttons follow the list.
    void WhenLoaded() override;

    std::vector<Ref<ISkinReward>> _subsectionSkinsRewards;
    // Tells a list not yet built from one built and found empty, so the entries aren't walked
    // again in the second case.
    bool _hasRewards = false;

    BOOST_DESCRIBE_CLASS(ShopSubsectionBaseInfo, (Object), (SubsectionName, SubsectionSkins, Size), (), ())
};

// Adds no members to ShopSubsectionBaseInfo; it is a described type of its own.
class ExampleSkinSubsectionInfo : public ShopSubsectionBaseInfo {
    BOOST_DESCRIBE_CLASS(ExampleSkinSubsectionInfo, (ShopSubsectionBaseInfo), (), (), ())
};

class ShopSubsectionBase : public Component {
public:
    void Initialize(const std::string& text, Vector2 size);
    /// The grid lays out once, a frame after it is first shown, and then stays as it is.
    void SwitchActivity(bool isActive);

    Ref<SceneObject> ShopElementsRoot() const { return _shopElementsRoot; }
    Ref<RectTransform> RootRectTransform() const { return _rootRectTransform; }

private:
    Required<TextUniversal> _sectionText;
    // While this is true the grid is switched off after its first layout, so buttons put under it
    // later aren't arranged by it. A subsection whose content changes at run time needs false.
    bool _shouldDisableGrid = true;
    Ref<GridLayoutGroup> _gridLayout;
    Required<SceneObject> _shopElementsRoot;
    Required<RectTransform> _rootRectTransform;
    Ref<CustomContentSizeFitter> _customContentSizeFitter;
    // Stays true once the switch-off has been scheduled, so a grid enabled again later isn't
    // switched off a second time.
    bool _isGridPending = false;

    BOOST_DESCRIBE_CLASS(ShopSubsectionBase, (Component), (), (),
                         (_sectionText, _shouldDisableGrid, _gridLayout, _shopElementsRoot, _rootRectTransform,
                          _customContentSizeFitter))
};

// Takes the events of its buttons and raises its own in turn, so a listener needs to know the
// section, not the buttons. It creates no buttons itself; a subclass adds them through
// MutableCreatedButtons.
class ShopSectionBase : public Component, public IScreenComponent {
public:
    // Raised in SelectButton, so it comes when the player puts a skin to use as well as after a
    // random unlock.
    Event<> OnItemFinishUnlock;
    // Carries the section itself, so one handler can serve several sections.
    Event<Ref<ShopSectionBase>> OnSectionSelectedEvent;
    Event<> OnPlayEvent;
    Event<Ref<ShopButtonBase>> OnSectionButtonSelected, OnSectionButtonUseSkin;
    Event<> OnSectionRefresh;

    // The 0 here keeps ShopSection::CanNotify from asking the unlock-random buttons, and is also
    // the count they are refreshed with.
    virtual int LockedButtonsCount() { return 0; }
    virtual int OpenedButtonsCount() { return 0; }
    virtual std::string FirstSubsectionName() { return ""; }
    virtual std::string FirstSkinType() { return ""; }
    virtual Ref<ISkinReward> UsedReward() { return _usedReward; }
    virtual void SetUsedReward(Ref<ISkinReward> reward) { _usedReward = std::move(reward); }
    virtual bool CanNotify();
    virtual void SelectSection() { OnSectionSelectedEvent.Raise(this); }
    virtual void SwitchPartialSectionActivity(bool isActive, bool isForce);
    virtual void SwitchSectionActivity(bool isActive, bool withPartial, bool isForce);
    // Does nothing here, so in a section without an override a click on an unlock-random button
    // unlocks nothing.
    virtual void UnlockRandom(const std::string& /*unlockType*/) {}
    void Create() override {}
    void Initialize(const ShowInfoPtr& /*info*/) override {}
    void Show() override;
    void Hide() override;
    // Virtual so that a refresh started in this class, such as the one in Show or SelectButton,
    // also reaches the unlock-random buttons of ShopSection.
    virtual void RefreshSectionElements();

    void RefreshButtonsUsedSkinReward();
    void RefreshBottomButtonsRootActive();
    void RefreshAttention();
    void RefreshSection();
    void HideSelectedButtons();
    void SelectButton(const Ref<ShopButtonBase>& button, ImpactFeedback impact, const Ref<AudioSystemUnit>& sound,
                      const std::string& unlockType, bool shouldCollect);
    void CollectButton(const Ref<ShopButtonBase>& button, const std::string& unlockType);

    const std::string& SectionKey() const { return _sectionKey; }
    Ref<RectTransform> RootSectionRect() const { return _rootSectionRect; }
    const std::vector<Ref<ShopButtonBase>>& CreatedButtons() const { return _createdButtons; }

protected:
    // Buttons should be added before Show, which attaches the handlers; one added later stays
    // unheard until the next Show.
    std::vector<Ref<ShopButtonBase>>& MutableCreatedButtons() { return _createdButtons; }
    // Open to subclasses because ShopSection also hooks it to the spend settings of its
    // unlock-random buttons.
    void OnSectionElementRefresh();
    void InvokePlay() { OnPlayEvent.Raise(); }
    void InvokeFinishUnlock() { OnItemFinishUnlock.Raise(); }
    void InvokeOnSectionButtonSelected(const Ref<ShopButtonBase>& button) { OnSectionButtonSelected.Raise(button); }
    void InvokeOnSectionButtonUseSkin(const Ref<ShopButtonBase>& button) { OnSectionButtonUseSkin.Raise(button); }
    void InvokeOnSectionUpdate() { OnSectionRefresh.Raise(); }

private:
    void CreatedButtonOnOnPlayButtonClicked() { OnPlayEvent.Raise(); }
    void CreatedButtonOnOnButtonSelected(Ref<ShopButtonBase> button);
    void CreatedButtonOnUseSkin(Ref<ShopButtonBase> button, ImpactFeedback impact, Ref<AudioSystemUnit> sound);
    void SelectSectionButtonOnOnSectionButtonClicked() { SelectSection(); }

    // Handed to the unlock-random buttons once, in ShopSection::Create.
    std::string _sectionKey = "default";
    Required<SceneObject> _rootSectionObject;
    // False leaves the root object active when the section isn't the current one, as is needed
    // where neighbouring sections stay in view.
    bool _shouldDeactivateSection = true;
    Ref<RectTransform> _rootSectionRect;
    Ref<SelectionButtonBase> _selectSectionButton;
    Ref<SceneObject> _bottomButtonsRoot;
    // Decides what happens to the bottom row once no skin is locked: true hides it, false leaves
    // it as it is.
    bool _disableButtonsAtSkinsUnlocked = false;
    Ref<CustomContentSizeFitter> _customContentSizeFitter;
    Ref<ScrollContentController> _scrollContentController;

    std::vector<Ref<ShopButtonBase>> _createdButtons;
    // Starts true so the first change gets through; OnSectionElementRefresh lowers it and raises
    // it again one frame later.
    bool _shouldSectionRefreshInCurrentFrame = true;
    // Null until a refresh or SetUsedReward fills it. A refresh overwrites whatever was set by
    // hand if the first button has a skin.
    Ref<ISkinReward> _usedReward;

    // Lists the authored fields. The buttons, the refresh flag and the used reward are left out
    // because they arise at run time, and code that walks the description won't see them.
    BOOST_DESCRIBE_CLASS(ShopSectionBase, (Component), (), (),
                         (_sectionKey, _rootSectionObject, _shouldDeactivateSection, _rootSectionRect,
                          _selectSectionButton, _bottomButtonsRoot, _disableButtonsAtSkinsUnlocked,
                          _customContentSizeFitter, _scrollContentController))
};

/// Builds its buttons from its subsection infos.
class ShopSection : public ShopSectionBase {
public:
    void Create() override;
    std::string FirstSubsectionName() override;
    std::string FirstSkinType() override;
    bool CanNotify() override;
    void SwitchSectionActivity(bool isActive, bool withPartial, bool isForce) override;
    void RefreshSectionElements() override;

    // Expects a button whose skin is already collected: it puts the skin to use through
    // SelectButton with shouldCollect false.
    void FinishUnlock(const Ref<ShopButtonBase>& button, const std::string& unlockType);
    const std::vector<Ref<UnlockRandomElementButton>>& UnlockRandomButtons() const { return _unlockRandomButtons; }

protected:
    // Calls the virtual UnlockRandom, so the subclass decides how the skin is chosen.
    void OnUnlockRandomButtonClicked(std::string type) { UnlockRandom(type); }

protected:
    /// Empty lists and entries that are no skins are refused.
    void WhenLoaded() override;

private:
    std::vector<Owned<ShopSubsectionBaseInfo>> _shopSubsections;
    Required<ShopButtonBase> _shopButtonPrefab;
    Required<ShopSubsectionBase> _shopSubsectionPrefab;
    Required<SceneObject> _subsectionsRoot;
    ImpactFeedback _finishUnlockImpact = ImpactFeedback::Medium;
    Ref<AudioSystemUnit> _finishUnlockSound;
    Ref<ResourceDeepLinkImplementation> _defaultDeepLinkSkin;
    std::vector<Ref<UnlockRandomElementButton>> _unlockRandomButtons;

    // Holds one entry per item of _shopSubsections, in the same order, once Create has run.
    std::vector<Ref<ShopSubsectionBase>> _subsections;

    BOOST_DESCRIBE_CLASS(ShopSection, (ShopSectionBase), (), (),
                         (_shopSubsections, _shopButtonPrefab, _shopSubsectionPrefab, _subsectionsRoot,
                          _finishUnlockImpact, _finishUnlockSound, _defaultDeepLinkSkin, _unlockRandomButtons))
};

/// How the random unlock's search flashes the locked buttons.
struct SearchRandomButtonInfo {
    // Counts flashes, not distinct buttons, and must be at least 1. It plays no part when a single
    // skin is locked, since that one wins without a search.
    int SearchesCount = 8;
    // The pause after flash i, counted from 0, is TimeBetweenSwitch + IncreaseTimeDelta * i, so
    // the flashes slow down. With the defaults it is 0.08 s after the first and 0.08 + 0.03 * 7 =
    // 0.29 s after the eighth, and 8 * 0.08 + 0.03 * 28 = 1.48 s in all.
    float TimeBetweenSwitch = 0.08f;
    float IncreaseTimeDelta = 0.03f;

    BOOST_DESCRIBE_CLASS(SearchRandomButtonInfo, (), (SearchesCount, TimeBetweenSwitch, IncreaseTimeDelta), (), ())
};

// Chooses a random locked skin, collects it, flashes buttons until the flashes land on it, and
// then puts it to use. The UI is blocked during the search; hiding the section or switching its
// activity stops the search and unblocks the UI.
class HorizontalShopSection : public ShopSection {
public:
    void Hide() override;
    // Builds the whole list of locked buttons on each call, so take the count once before a loop,
    // as RefreshSectionElements does.
    int LockedButtonsCount() override { return static_cast<int>(LockedButtons().size()); }
    int OpenedButtonsCount() override;
    void SwitchSectionActivity(bool isActive, bool withPartial, bool isForce) override;
    void UnlockRandom(const std::string& unlockType) override;

    // Asks the skin for its state, not the button, so the result doesn't depend on the button
    // having been refreshed. Each button must have a skin.
    std::vector<Ref<ShopButtonBase>> LockedButtons() const;
    std::vector<Ref<ShopButtonBase>> OpenedButtons() const;
    void StopUnlock();
    bool IsSearching() const { return _searchRoutine.IsRunning(); }

private:
    void WhenLoaded() override;
    Routine Search(std::vector<Ref<ShopButtonBase>> lockedButtons, std::string unlockType);

    SearchRandomButtonInfo _searchRandomButtonInfo;
    ImpactFeedback _findRandomImpact = ImpactFeedback::Light;
    Ref<AudioSystemUnit> _findRandomSound;
    // Kept so that StopUnlock can end the search from outside; it is emptied when the search ends
    // or is stopped.
    RoutineHandle _searchRoutine;

    BOOST_DESCRIBE_CLASS(HorizontalShopSection, (ShopSection), (), (),
                         (_searchRandomButtonInfo, _findRandomImpact, _findRandomSound))
};

/// Has no search: its counts stay 0, so its unlock-random buttons never show as available.
class VerticalShopSection : public ShopSection {
    BOOST_DESCRIBE_CLASS(VerticalShopSection, (ShopSection), (), (), ())
};

// Takes over the whole behaviour of HorizontalShopSection, including its random search, and adds
// only a described type.
class ExampleSkinShopSection : public HorizontalShopSection {
    BOOST_DESCRIBE_CLASS(ExampleSkinShopSection, (HorizontalShopSection), (), (), ())
};

} // namespace framework
