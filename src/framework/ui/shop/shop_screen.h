// The shop: a full screen of skin sections, one of which is current, switched at once or by scrolling a strip of
// sections. It remembers the last section for the next opening, and tells at most once a frame that a section changed.
#pragma once

#include "framework/ui/screens/screen_base.h"
#include "framework/ui/shop/shop_section.h"

namespace framework {

// Declared ahead because the two types need each other: ShopSectionChangeImpl keeps a pointer to
// the screen, and the screen owns a ShopSectionChangeImpl.
class ShopScreenBase;

/// A show info that opens the shop on a section.
class IShopScreenShowInfo {
public:
    virtual ~IShopScreenShowInfo() = default;
    virtual int OpenSectionIndex() const = 0;
    virtual void SetOpenSectionIndex(int index) = 0;
};

/// How the view moves from one section to another.
class ShopSectionChangeImpl : public Object {
public:
    ShopScreenBase* Screen() const { return _screen; }

    // Keeps a bare pointer without owning the screen; Screen() is null until this has run. An
    // override has to call this version, since _screen is private and nothing else sets it.
    virtual void Create(ShopScreenBase& screen) { _screen = &screen; }
    virtual void Initialize() {}
    // Lets go of the target section and the callback, so this object no longer keeps them alive.
    // Both are private, so an override must call this version to clear them.
    virtual void Dispose() {
        _targetSection = {};
        _changeCallback = {};
    }
    // Starts the move, and may return before the move is over; InvokeFinish marks the end.
    virtual void StartChange(const Ref<ShopSectionBase>& section, bool isForce) = 0;
    virtual void InvokeFinish();

    void ChangeSection(const Ref<ShopSectionBase>& section, Callback<Ref<ShopSectionBase>> callback, bool isForce);

private:
    Callback<Ref<ShopSectionBase>> _changeCallback;
    Ref<ShopSectionBase> _targetSection;
    ShopScreenBase* _screen = nullptr;

    BOOST_DESCRIBE_CLASS(ShopSectionChangeImpl, (Object), (), (), ())
};

class DummyShopSectionChangeImpl : public ShopSectionChangeImpl {
public:
    // Ignores both arguments and finishes before returning. Whatever the finish relies on must
    // therefore be set before StartChange is called, not after it.
    void StartChange(const Ref<ShopSectionBase>&, bool) override { InvokeFinish(); }

    BOOST_DESCRIBE_CLASS(DummyShopSectionChangeImpl, (ShopSectionChangeImpl), (), (), ())
};

/// Lays the sections side by side in a strip, and scrolls the strip to the chosen one.
class ScrollShopSectionChangeImpl : public ShopSectionChangeImpl {
public:
    void Create(ShopScreenBase& screen) override;
    void Dispose() override;
    void StartChange(const Ref<ShopSectionBase>& section, bool isForce) override;
    void InvokeFinish() override;

private:
    Required<RectTransform> _scrollRoot;
    Required<RectTransform> _rootRect;
    TweenInfo _focusInfo;
    Tween _scrollTween;

    BOOST_DESCRIBE_CLASS(ScrollShopSectionChangeImpl, (ShopSectionChangeImpl), (), (),
                         (_scrollRoot, _rootRect, _focusInfo))
};

class ShopScreenBase : public ScreenBase {
public:
    Event<Ref<ShopSectionBase>> OnSectionChanged;
    Event<> OnFinishUnlockItem;
    // Raised by the handlers below with the button they were given, so a listener can follow the
    // whole shop without subscribing to each section.
    Event<Ref<ShopButtonBase>> OnSectionButtonSelected, OnSectionButtonUseSkin;
    Event<> OnSectionRefresh;

    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    // Gives -1, which is no position in _sections, as long as _openSectionIndex still has its
    // initial value.
    virtual int StartSectionIndex() const { return _openSectionIndex; }
    void SelectSection(int index, bool isAnimate);
    // Checks no range: at section 0 this asks SelectSection for -1, and SwitchSectionRight at the
    // last of three sections asks it for 3.
    void SwitchSectionLeft() { SelectSection(_currentSectionIndex - 1, true); }
    void SwitchSectionRight() { SelectSection(_currentSectionIndex + 1, true); }
    bool CanNotify() const;
    const Ref<ShopSectionBase>& CurrentSection() const { return _currentSection; }
    int CurrentSectionIndex() const { return _currentSectionIndex; }
    const std::vector<Ref<ShopSectionBase>>& Sections() const { return _sections; }
    int GetSectionIndexForType(const Ref<ISkinReward>& skinReward, Ref<ShopSectionBase>& section) const;
    int GetSectionIndex(const Ref<ISkinReward>& skinReward, Ref<ShopSectionBase>& section,
                        Ref<ShopButtonBase>& button) const;
    void RefreshCurrentSection();

protected:
    void Hide() override;
    // Both the close button and a section's play event end here. The base does nothing, so a
    // subclass that overrides this decides what both of them do.
    virtual void CloseShop() {}
    virtual void FinishChangeSection(Ref<ShopSectionBase> section);
    virtual void ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section);
    // An override that doesn't call this version keeps OnFinishUnlockItem from being raised here.
    virtual void SectionOnOnItemFinishUnlock() { OnFinishUnlockItem.Raise(); }
    virtual void SectionOnOnSectionButtonSelected(Ref<ShopButtonBase> button) { OnSectionButtonSelected.Raise(button); }

private:
    /// A screen without sections could open on none.
    void WhenLoaded() override;
    void SectionOnOnSectionButtonUseSkin(Ref<ShopButtonBase> button) { OnSectionButtonUseSkin.Raise(button); }
    void ShopSectionOnOnPlayEvent() { CloseShop(); }
    void OnCloseButtonClicked() { CloseShop(); }
    void OnOnSectionRefresh();
    void Subscribe(bool isSubscribed);

    std::vector<Ref<ShopSectionBase>> _sections;
    // Listed in the description below, unlike _openSectionIndex, which is run-time state.
    int _startSectionIndex = 0;
    Ref<Button> _switchSectionRight, _switchSectionLeft;
    Required<Button> _closeButton;
    std::vector<Ref<LayoutGroup>> _disabledLayouts;
    // Starts as the dummy, so a screen given no other kind of change still has one, and that one
    // finishes at once.
    Owned<ShopSectionChangeImpl> _sectionChangeImpl = MakeOwned<DummyShopSectionChangeImpl>();

    Ref<ShopSectionBase> _currentSection, _prevSection;
    int _currentSectionIndex = 0;
    int _openSectionIndex = -1;
    bool _shouldInvokeSectionRefreshInCurrentFrame = true;
    bool _animateChange = true;

    BOOST_DESCRIBE_CLASS(ShopScreenBase, (ScreenBase), (), (),
                         (_sections, _startSectionIndex, _switchSectionRight, _switchSectionLeft, _closeButton,
                          _disabledLayouts, _sectionChangeImpl))
};

/// Shows the current section's first subsection title as its header.
class HorizontalShopScreen : public ShopScreenBase {
protected:
    void ShopSectionOnOnSectionSelectedEvent(Ref<ShopSectionBase> section) override;

private:
    Ref<TextUniversal> _currentSectionHeader;

    BOOST_DESCRIBE_CLASS(HorizontalShopScreen, (ShopScreenBase), (), (), (_currentSectionHeader))
};

// Adds no behaviour to ShopScreenBase; it is a described type of its own.
class VerticalShopScreen : public ShopScreenBase {
    BOOST_DESCRIBE_CLASS(VerticalShopScreen, (ShopScreenBase), (), (), ())
};

} // namespace framework
