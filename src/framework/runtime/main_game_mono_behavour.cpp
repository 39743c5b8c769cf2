#include "framework/runtime/main_game_mono_behavour.h"

#include "engine/render/render_settings.h"

namespace framework {

namespace {

/// What is left over past zero is dropped, so an event never fires twice in a frame.
void CountDown(float& remaining, float period, const Event<>& event) {
    remaining -= Time::UnscaledDelta();
    if (remaining > 0)
        return;
    remaining = period;
    event.Raise();
}

} // namespace

void MainGameMonoBehavour::AddUpdater(EngineUpdateType type, Action action) {
    _updates[type].push_back(std::make_shared<Action>(std::move(action)));
}

void MainGameMonoBehavour::RemoveUpdater(EngineUpdateType type, const Action& action) {
    auto& updaters = _updates[type];
    auto found = std::ranges::find_if(updaters, [&](const auto& updater) { return *updater == action; });
    if (found != updaters.end())
        updaters.erase(found);
}

void MainGameMonoBehavour::Update() {
    CountDown(_oftenUpdateTime, OftenUpdateTime, OftenUpdateEvent);
    CountDown(_sometimeUpdateTime, SometimeUpdateTime, SometimeUpdateEvent);
    CountDown(_rarelyUpdateTime, RarelyUpdateTime, RarelyUpdateEvent);
    UpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Default);
    Service<RenderSettings>().globalVectors["_UnscaledTime"] = {Time::UnscaledNow(), Time::UnscaledDelta(), 0, 0};
}

void MainGameMonoBehavour::FixedUpdate() {
    FixedUpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Fixed);
}

void MainGameMonoBehavour::LateUpdate() {
    LateUpdateEvent.Raise();
    RunUpdaters(EngineUpdateType::Late);
}

void MainGameMonoBehavour::RunUpdaters(EngineUpdateType type) {
    auto& updaters = _updates[type];
    for (size_t i = 0; i < updaters.size(); ++i) {
        const std::shared_ptr<const Action> running = updaters[i];
        Guarded(running->Owner(), *running);
    }
    std::erase_if(updaters, [](const auto& updater) { return !*updater; });
}

} // namespace framework
