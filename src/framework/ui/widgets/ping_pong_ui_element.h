// A marker that sweeps a track.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "framework/utils/vector_utills.h"

namespace framework {

class PingPongUiElement : public Component {
public:
    /// Sweeps again and again; a curve that ends where it began goes there and back.
    void StartMoving();
    void StopMoving();
    /// 0 to 1 along the first axis that it moves on.
    float Progress() const;

private:
    Required<RectTransform> _target, _rootRect;
    /// The marker's size, which is taken off the track.
    float _sizeOffset = 0;
    float _duration = 1;
    Curve _curve;
    VectorAxis _axis = VectorAxis::None;
    std::array<Tween, 2> _tweeners;

    BOOST_DESCRIBE_CLASS(PingPongUiElement, (Component), (), (),
                         (_target, _rootRect, _sizeOffset, _duration, _curve, _axis))
};

} // namespace framework
