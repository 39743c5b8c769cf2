// Extensions that make each run of an element a little different.
#pragma once

#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/animation/pose_steps.h"
#include "framework/utils/list_utills.h"

namespace framework {

/// Works on the step at one index, if there is one.
class IndexDynamicUiElementExt : public DynamicUiElementExt {
public:
    void Apply(DynamicUiElement& uiElement) override {
        // Setup makes one tween for each authored step in the same order, so the index is that of
        // the authored list. An index outside it changes nothing.
        if (_index >= 0 && _index < std::ssize(uiElement.AnimationTweens()))
            SetupTween(*uiElement.AnimationTweens()[_index]);
    }

private:
    // Called when the index names an existing step, so an override checks the kind of the step but
    // not its presence.
    virtual void SetupTween(IUiAnimationTween& tween) = 0;

    int _index = 0;

    BOOST_DESCRIBE_CLASS(IndexDynamicUiElementExt, (), (), (), (_index))
};

/// Draws one end of a move from a range.
template <Vector3 MoveUiTweenSettings::* End>
class MoveRandomDynamicExt : public IndexDynamicUiElementExt {
protected:
    // Holds the range for whichever end the template argument names, so in MoveRandomEndDynamicExt
    // it gives the end value despite its name. It is protected so that the concrete classes can
    // describe it.
    MinMaxVector3 _startValue;

private:
    void SetupTween(IUiAnimationTween& tween) override {
        // A step of another kind at that index is left as it is. For a move, the drawn value
        // replaces the authored one and stays until the next draw.
        if (auto* move = dynamic_cast<MoveUiAnimationTween*>(&tween))
            move->KindSettings().*End = _startValue.RandomValue();
    }
};

class MoveRandomEndDynamicExt : public MoveRandomDynamicExt<&MoveUiTweenSettings::EndValue> {
    // Names the index class as its base, passing over the template between them, so that the
    // described members include both the index and the range.
    BOOST_DESCRIBE_CLASS(MoveRandomEndDynamicExt, (IndexDynamicUiElementExt), (), (_startValue), ())
};

class MoveRandomStartDynamicExt : public MoveRandomDynamicExt<&MoveUiTweenSettings::StartValue> {
    BOOST_DESCRIBE_CLASS(MoveRandomStartDynamicExt, (IndexDynamicUiElementExt), (), (_startValue), ())
};

/// Draws the direction and the swing of the first punch of one kind.
template <class Step>
class PunchDynamicUiElementExt : public DynamicUiElementExt {
public:
    void Apply(DynamicUiElement& uiElement) override {
        // Finds the first step of the kind. An element without one plays unchanged.
        Step* step = uiElement.TryGetTween<Step>();
        if (!step)
            return;
        auto& punch = step->KindSettings();
        const MinMaxFloat* ranges[] = {&_xDirection, &_yDirection, &_zDirection};
        // Runs over as many axes as the direction has, so a two-part direction never reads the z
        // range. It must not have more than the three ranges listed above.
        for (int axis = 0; axis < punch.PunchDirection.length(); ++axis)
            punch.PunchDirection[axis] = ranges[axis]->RandomValue();
        // The swing is drawn once for each run and shared by all axes.
        punch.Vibrato = _vibrato.RandomValue();
        punch.Elasticity = _elasticity.RandomValue();
    }

protected:
    MinMaxFloat _xDirection, _yDirection, _zDirection, _elasticity;
    MinMaxInt _vibrato;
};

class AnchorPunchDynamicUiElementExt : public PunchDynamicUiElementExt<AnchoredPunchUiAnimationTween> {
    // Leaves out the z range, so it cannot be authored for an anchored punch.
    BOOST_DESCRIBE_CLASS(AnchorPunchDynamicUiElementExt, (), (), (_xDirection, _yDirection, _vibrato, _elasticity), ())
};

class PositionPunchDynamicUiElementExt : public PunchDynamicUiElementExt<PositionPunchUiAnimationTween> {
    BOOST_DESCRIBE_CLASS(PositionPunchDynamicUiElementExt, (), (),
                         (_xDirection, _yDirection, _zDirection, _vibrato, _elasticity), ())
};

/// Gives the first move one of several show curves.
class MovingCurveDynamicUiElementExt : public DynamicUiElementExt {
public:
    void Apply(DynamicUiElement& uiElement) override {
        // Replaces the curve before the run's tweens are created, so the choice takes effect in
        // the run about to start.
        if (auto* move = uiElement.TryGetTween<MoveUiAnimationTween>())
            move->KindSettings().Curve = ListUtills::GetRandomElement(_curves);
    }

private:
    std::vector<Curve> _curves;

    BOOST_DESCRIBE_CLASS(MovingCurveDynamicUiElementExt, (), (), (), (_curves))
};

} // namespace framework
