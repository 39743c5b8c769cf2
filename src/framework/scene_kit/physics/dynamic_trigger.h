// A trigger that keeps a list of the listeners inside it, and can stop and resume telling them, as if they left and
// came back.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "framework/framework.h"

namespace framework {

/// Implemented by a component on an object that a dynamic trigger should tell of.
class IDynamicTriggerListener {
public:
    virtual void OnDynamicTriggerEnter(Collider& other) = 0;
    virtual void OnDynamicTriggerExit(Collider& other) = 0;

protected:
    ~IDynamicTriggerListener() = default;
};

class DynamicTrigger : public Component, public CollisionListener {
public:
    bool IsTracking() const { return _isTracking; }
    /// Tells every listener inside that it entered.
    void ResumeTracking();
    /// Tells every listener inside that it left.
    void StopTracking();
    /// The collider and this component together.
    void SetActivity(bool isActive);
    void DestroySelfAndCollider();

    void WhenLoaded() override;

private:
    void WhenEnabled() override { ResumeTracking(); }
    void WhenDisabled() override { StopTracking(); }
    void WhenDestroyed() override { StopTracking(); }
    void WhenTriggerEnter(Collider& other) override;
    void WhenTriggerExit(Collider& other) override;
    void DropGone();

    Ref<Collider> _collider;
    bool _isTracking = true;
    std::vector<Ref<IDynamicTriggerListener>> _intersectingListeners;

    BOOST_DESCRIBE_CLASS(DynamicTrigger, (Component), (), (), (_collider))
};

} // namespace framework
