/*
 * Gathers the screen components below a root and passes each stage of a screen's life on to them
 * in ascending order. Show collects them when none are held, and a clearing Hide makes the next
 * Show collect afresh.
 */
#include "framework/ui/screens/screen_component_caller.h"

namespace framework {

std::vector<Ref<IScreenComponent>> CollectScreenComponents(const SceneObject& root, bool includeInactive) {
    auto components =
        root.GetComponentsInChildren<IScreenComponent>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
    // Stable, so components of equal order keep the sequence in which the search found them.
    std::ranges::stable_sort(components, {}, &IScreenComponent::Order);
    return components;
}

void ForEachAlive(std::vector<Ref<IScreenComponent>> components, const std::function<void(IScreenComponent&)>& call) {
    for (const Ref<IScreenComponent>& component : components)
        if (component)
            call(*component);
}

void ScreenComponentCaller::Create() {
    if (!_root)
        return;
    _childComponents = CollectScreenComponents(*_root, _detectInactive);
    ForEachAlive(_childComponents, &IScreenComponent::Create);
}

void ScreenComponentCaller::Show() {
    if (_childComponents.empty())
        Create();
    ForEachAlive(_childComponents, [](IScreenComponent& component) {
        component.Initialize(nullptr);
        component.Show();
    });
}

void ScreenComponentCaller::Hide() {
    ForEachAlive(_childComponents, &IScreenComponent::Hide);
    // With the list emptied, the next Show runs Create again, also on components that had it
    // before.
    if (_shouldClearOnHide)
        _childComponents.clear();
}

void ScreenComponentCallerBehaviour::WhenCreated() {
    if (_isAutomatic)
        _caller.Create();
}

void ScreenComponentCallerBehaviour::WhenEnabled() {
    if (_isAutomatic)
        _caller.Show();
}

void ScreenComponentCallerBehaviour::WhenDisabled() {
    if (_isAutomatic)
        _caller.Hide();
}

} // namespace framework
