// The physics example's screen: it puts the playground in the world while it is shown, passes it the touches that
// reach the screen's background, and can freeze the game's time.
#pragma once

#include "engine/ui/event_system.h"
#include "examples/physics/physics_playground.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/shell/examples/monetization_base_screen.h"

namespace examples {

class PhysicsExampleScreen : public MonetizationBaseScreen, public IPointerHandler, public IDragHandler {
public:
    void Create() override;
    void Show() override;
    const Ref<PhysicsPlayground>& Playground() const { return _shownPlayground; }
    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool isFrozen);

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnPointerUp(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;

protected:
    void Hide() override;

private:
    Required<PhysicsPlayground> _playground;
    Required<Button> _pauseButton;
    Required<Button> _playButton;
    GameObjectsSwitcher _pauseSwitcher;
    Ref<PhysicsPlayground> _shownPlayground;
    bool _isFrozen = false;

    BOOST_DESCRIBE_CLASS(PhysicsExampleScreen, (MonetizationBaseScreen), (), (),
                         (_playground, _pauseButton, _playButton, _pauseSwitcher))
};

void RegisterPhysicsExampleTypes(TypeRegistry& types);

} // namespace examples
