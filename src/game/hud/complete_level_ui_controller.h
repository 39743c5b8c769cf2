// The button that sends the hero straight to the exit.
#pragma once

#include "framework/economy/prices/spend_button.h"
#include "game/hud/game_screen.h"

namespace game {

/// It appears once the targets are met, and is locked while a chain is drawn or run.
class CompleteLevelUiController : public HudComponent {
public:
    /// Its vote in the button's CanSpend.
    static constexpr const char* UnlockSpendKey = "UnlockSpend";

    void Create() override;
    void Show() override;
    void Hide() override;
    /// Opens it at once, whether or not the targets are met.
    void ForceShow();

    /// A chain is being drawn.
    bool IsLock() const;
    /// While true, the button ignores touches.
    bool IsTutorLock() const { return _isTutorLock; }
    void SetIsTutorLock(bool isLock);

private:
    void Follow(const Ref<Level>& level) override;
    void LineOnChanged();
    void LockInputOnChanged(bool isLockInput);
    void ButtonOnSuccess();
    void SetLocked(bool isLocked);
    void Vote(bool canSpend) { _button->CanSpend().SetValue(UnlockSpendKey, canSpend); }

    Required<SpendButton> _button;
    Required<Image> _buttonImage;
    DynamicShowHideUiElementsSequence _openDynamic, _lockDynamic;

    Ref<Level> _level;
    Subscription _lineChanges, _lockChanges;
    bool _isLockInput = false, _isCompletedLevel = false, _isShowedOpenButton = false, _isTutorLock = false;
    bool _isLockShown = false;

    BOOST_DESCRIBE_CLASS(CompleteLevelUiController, (HudComponent), (), (),
                         (_button, _buttonImage, _openDynamic, _lockDynamic))
};

} // namespace game
