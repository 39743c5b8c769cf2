// A control element that lets the skin bar on its screen fill by one step as it appears, and that, when the step fills
// the bar, reports itself shown only after the finished skin has been presented.
#pragma once

#include "framework/ui/screens/screen_control_elements.h"

namespace framework {

class ProgressSkinUiController;

class AnimatedSkinProgressControlElement : public AnimatedScreenControlElement {
public:
    bool CanShown() const override { return CanShow() && !_isWaitSkin; }
    void Hide() override;

protected:
    void FinishShow() override;

private:
    void SkinFilled();
    void SkinPresented();

    Required<ProgressSkinUiController> _skinUiController;
    float _delayToShowScreen = 0;
    bool _isWaitSkin = false;
    RoutineHandle _pendingPresentation;

    BOOST_DESCRIBE_CLASS(AnimatedSkinProgressControlElement, (AnimatedScreenControlElement), (), (),
                         (_skinUiController, _delayToShowScreen))
};

} // namespace framework
