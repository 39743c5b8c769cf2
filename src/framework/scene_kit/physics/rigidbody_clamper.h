// Keeps a body's speed and spin within limits.
#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/framework.h"

namespace framework {

// Holds a list of limits, each for one kind of velocity. Several entries of one kind are applied
// one after another, so the smallest takes effect.
class RigidbodyClamper : public Component {
public:
    enum class ClampType { None, Velocity, AngularVelocity };
    BOOST_DESCRIBE_NESTED_ENUM(ClampType, None, Velocity, AngularVelocity)

    struct ClampInfo {
        // An entry left at None is skipped by FixedUpdate.
        ClampType Type = ClampType::None;
        // Length of the velocity vector, not a limit per axis; 0 stops that motion altogether.
        float MaxValue = 0;

        BOOST_DESCRIBE_CLASS(ClampInfo, (), (Type, MaxValue), (), ())
    };

    /// Sets the limit of every entry of that kind.
    void SetClampValue(float value, ClampType type);
    // Changes existing entries only: if the list has none for velocity, the call does nothing.
    void SetClampVelocity(float value) { SetClampValue(value, ClampType::Velocity); }
    void SetClampAngularVelocity(float value) { SetClampValue(value, ClampType::AngularVelocity); }

    void WhenLoaded() override;

private:
    void WhenCreated() override;
    void FixedUpdate() override;

    std::vector<ClampInfo> _clampInfos;
    // When empty, filled with the body on the same object, at load or at creation.
    Ref<Rigidbody> _rigidbody;

    BOOST_DESCRIBE_CLASS(RigidbodyClamper, (Component), (), (), (_clampInfos, _rigidbody))
};

} // namespace framework
