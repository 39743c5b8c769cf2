// Full-screen covers, behind which the game changes its state. Input is blocked while one is up.
#pragma once

#include "framework/runtime/events_manager.h"
#include "framework/shell/audio/audio_system_unit.h"
#include "framework/ui/screens/popup_base.h"

namespace framework {

/// When a cover lifts the `Transition` block.
enum class TransitionBlockUiHideType { None, StartHide, FinishHide };
BOOST_DESCRIBE_ENUM(TransitionBlockUiHideType, None, StartHide, FinishHide)

class CommonTransitionPopupShowInfo : public ScreenBaseShowInfo {
public:
    /// When the cover is complete.
    Action ShowCallback;
    /// When it has gone again.
    Action FullCallback;
};

class CommonTransitionPopupBase : public PopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    /// Whether the cover of the latest show has become complete.
    bool IsShowed() const { return _isShowed; }
    const std::shared_ptr<CommonTransitionPopupShowInfo>& CurrentShowInfo() const { return _currentShowInfo; }

protected:
    void Hide() override;
    /// For the moment at which the cover is complete.
    virtual void InvokeShow();

private:
    void UnblockIf(TransitionBlockUiHideType moment) const;

    Ref<AudioSystemUnit> _showSound, _hideSound;
    bool _autoHide = false;
    TransitionBlockUiHideType _blockUiHideType = TransitionBlockUiHideType::FinishHide;

    std::shared_ptr<CommonTransitionPopupShowInfo> _currentShowInfo;
    bool _isShowed = false;

    BOOST_DESCRIBE_CLASS(CommonTransitionPopupBase, (PopupBase), (), (),
                         (_showSound, _hideSound, _autoHide, _blockUiHideType))
};

/// Driven by animators, whose clip sends `CommonTransitionAnimationShowed` over the event bus.
class AnimationTransitionPopup : public CommonTransitionPopupBase, public IEventHandler {
public:
    void Show() override;
    void OnEvent(const std::string& eventKey, const EventArguments& pars) override;

protected:
    void Hide() override;

private:
    BOOST_DESCRIBE_CLASS(AnimationTransitionPopup, (CommonTransitionPopupBase), (), (), ())
};

/// Driven by its show sequence, which it must have.
class DynamicTransitionPopup : public CommonTransitionPopupBase {
protected:
    void InvokeShowCallback() override { InvokeShow(); }

private:
    BOOST_DESCRIBE_CLASS(DynamicTransitionPopup, (CommonTransitionPopupBase), (), (), ())
};

} // namespace framework
