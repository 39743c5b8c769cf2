/*
 * Keeps one playground in the world while the screen is shown and forwards pointer events to it.
 * Both buttons go through SetFrozen, which keeps the flag and the game's time in step, and Hide
 * calls it with false so that time runs again after the screen is left.
 */
#include "examples/physics/physics_example_screen.h"

#include "engine/assets/type_registry.h"
#include "framework/state/time_manager.h"

namespace examples {

void PhysicsExampleScreen::Create() {
    MonetizationBaseScreen::Create();
    _pauseButton->OnClick.Add(this, [this] { SetFrozen(true); });
    _playButton->OnClick.Add(this, [this] { SetFrozen(false); });
}

void PhysicsExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    if (!_shownPlayground)
        _shownPlayground = Instantiate(Ref<PhysicsPlayground>(_playground));
    SetFrozen(false);
}

void PhysicsExampleScreen::Hide() {
    MonetizationBaseScreen::Hide();
    SetFrozen(false);
    if (_shownPlayground)
        _shownPlayground->GetSceneObject().Destroy();
    _shownPlayground = {};
}

void PhysicsExampleScreen::SetFrozen(bool isFrozen) {
    _pauseSwitcher.SwitchActivity(!isFrozen);
    // The exchange stores the new state and returns the old one, so a repeated call leaves
    // TimeManager alone. The switcher above is set on every call, even when the flag already
    // matches.
    if (std::exchange(_isFrozen, isFrozen) == isFrozen)
        return;
    if (isFrozen)
        TimeManager::Instance()->SetZeroImmediate();
    else
        TimeManager::Instance()->SetDefaultImmediate();
}

void PhysicsExampleScreen::OnPointerDown(const PointerPtr& pointer) {
    // Freezing blocks only new presses: a drag that began earlier can still move and end.
    if (_shownPlayground && !_isFrozen)
        _shownPlayground->Press(pointer->position);
}

void PhysicsExampleScreen::OnDrag(const PointerPtr& pointer) {
    if (_shownPlayground)
        _shownPlayground->Drag(pointer->position);
}

void PhysicsExampleScreen::OnPointerUp(const PointerPtr&) {
    if (_shownPlayground)
        _shownPlayground->Release();
}

void RegisterPhysicsExampleTypes(TypeRegistry& types) {
    types.Add<PhysicsExampleScreen, PhysicsPlayground>();
}

} // namespace examples
