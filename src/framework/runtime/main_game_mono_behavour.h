#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

enum class EngineUpdateType { Default, Late, Fixed };
BOOST_DESCRIBE_ENUM(EngineUpdateType, Default, Late, Fixed)

/// The per-frame hub: offers the engine's callbacks as events to objects that are not components.
class MainGameMonoBehavour : public SingletonMonoBehaviourAutoCreate<MainGameMonoBehavour> {
public:
    /// Periods of the three timed events, in seconds of unscaled time.
    static constexpr float OftenUpdateTime = 1, SometimeUpdateTime = 5, RarelyUpdateTime = 30;

    Event<> OftenUpdateEvent, SometimeUpdateEvent, RarelyUpdateEvent;
    Event<> UpdateEvent, FixedUpdateEvent, LateUpdateEvent;
    /// True on going to the background.
    Event<bool> ApplicationPauseEvent;
    Event<> ApplicationQuitEvent;

    /// Updaters run after the step's event. Unlike handlers, one added during a pass runs in that pass.
    void AddUpdater(EngineUpdateType type, Action action);
    void RemoveUpdater(EngineUpdateType type, const Action& action);

private:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void WhenPaused(bool isPaused) override { ApplicationPauseEvent.Raise(isPaused); }
    void WhenQuitting() override { ApplicationQuitEvent.Raise(); }

    void RunUpdaters(EngineUpdateType type);

    float _oftenUpdateTime = -1, _sometimeUpdateTime = -1, _rarelyUpdateTime = -1;
    std::map<EngineUpdateType, std::vector<std::shared_ptr<const Action>>> _updates;
};

} // namespace framework
