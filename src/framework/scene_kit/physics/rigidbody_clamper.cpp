/*
 * Cuts a body's linear and angular velocity back to the listed limits at each fixed step. The body
 * is looked up on the same object if none was assigned, and the limits can be changed through
 * SetClampValue while it runs.
 */
#include "framework/scene_kit/physics/rigidbody_clamper.h"

namespace framework {

namespace {

// Keeps the direction: (6, 8, 0) with a max of 5 has length 10 and becomes (3, 4, 0). A zero
// vector is returned as it is for a max of 0 or more, so nothing is divided by zero.
Vector3 ClampLength(Vector3 value, float max) {
    const float length = glm::length(value);
    return length > max ? value / length * max : value;
}

} // namespace

void RigidbodyClamper::WhenLoaded() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
}

void RigidbodyClamper::WhenCreated() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
    // Only the first angular entry sets the body's own spin limit, whereas FixedUpdate applies
    // each entry in turn.
    const auto spin = std::ranges::find(_clampInfos, ClampType::AngularVelocity, &ClampInfo::Type);
    if (_rigidbody && spin != _clampInfos.end())
        _rigidbody->SetMaxAngularVelocity(spin->MaxValue);
}

void RigidbodyClamper::SetClampValue(float value, ClampType type) {
    for (ClampInfo& info : _clampInfos)
        if (info.Type == type)
            info.MaxValue = value;
}

void RigidbodyClamper::FixedUpdate() {
    // Without a body there is nothing to clamp, so the component turns itself off.
    if (!_rigidbody) {
        SetEnabled(false);
        return;
    }
    for (const ClampInfo& info : _clampInfos) {
        if (info.Type == ClampType::Velocity)
            _rigidbody->SetVelocity(ClampLength(_rigidbody->Velocity(), info.MaxValue));
        else if (info.Type == ClampType::AngularVelocity)
            _rigidbody->SetAngularVelocity(ClampLength(_rigidbody->AngularVelocity(), info.MaxValue));
    }
}

} // namespace framework
