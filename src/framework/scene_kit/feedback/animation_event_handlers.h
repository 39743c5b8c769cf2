// Components that turn the keys of a clip's events into actions. Each is authored as a table by key.
#pragma once

#include "engine/animation/animator.h"
#include "framework/runtime/events_manager.h"
#include "framework/scene_kit/feedback/effects.h"
#include "framework/scene_kit/feedback/game_impact_info.h"

namespace framework {

namespace AnimationEventKeys {
inline constexpr const char* CommonTransitionAnimationShowed = "CommonTransitionAnimationShowed";
}

// Subclasses override EventHandled and leave OnEvent alone, so the lock holds for all of them. An
// event that arrives while locked is dropped, not kept for later.
class AnimationEventHandler : public Component, public IAnimationEventReceiver {
public:
    bool IsLocked = false;

    void OnEvent(const std::string& eventKey) override {
        if (!IsLocked)
            EventHandled(eventKey);
    }

protected:
    virtual void EventHandled(const std::string& /*eventKey*/) {}

    BOOST_DESCRIBE_CLASS(AnimationEventHandler, (Component), (), (), ())
};

// A key that is not in the table does nothing. The handle returned by Spawn is not kept, so the
// copy's return to the pool rests on ShouldAutoDestroy in the spawner's info.
class AnimationEffectEventHandler : public AnimationEventHandler {
    void EventHandled(const std::string& eventKey) override {
        if (const auto* effect = _eventInfos.Find(eventKey))
            (*effect)->Spawn();
    }

    OrderedMap<std::string, Required<EffectSpawner>> _eventInfos;

    BOOST_DESCRIBE_CLASS(AnimationEffectEventHandler, (AnimationEventHandler), (), (), (_eventInfos))
};

// Looks its key up as the effect handler does, but plays a sound; a key without an entry is
// silent.
class AnimationSoundsEventHandler : public AnimationEventHandler {
    void EventHandled(const std::string& eventKey) override {
        if (const auto* sound = _eventInfos.Find(eventKey))
            (*sound)->PlayAsEffect();
    }

    OrderedMap<std::string, Required<ISoundUnit>> _eventInfos;

    BOOST_DESCRIBE_CLASS(AnimationSoundsEventHandler, (AnimationEventHandler), (), (), (_eventInfos))
};

/// Sends a key of the event bus.
class AnimationKeysEventHandler : public AnimationEventHandler {
    // The table translates between two sets of names: with an entry from "hit" to "EnemyHit", the
    // clip's event "hit" sends "EnemyHit" on the bus.
    void EventHandled(const std::string& eventKey) override {
        if (const std::string* busKey = _infos.Find(eventKey))
            EventsManager::Instance()->Send(*busKey);
    }

    OrderedMap<std::string, std::string> _infos;

    BOOST_DESCRIBE_CLASS(AnimationKeysEventHandler, (AnimationEventHandler), (), (), (_infos))
};

// Passes each event to its handlers in list order. It goes through their OnEvent, so a handler's
// own lock still counts, while locking the group silences them all. A group must not contain
// itself, directly or through another group, or the call would never end.
class AnimationGroupEventHandler : public AnimationEventHandler {
    void EventHandled(const std::string& eventKey) override {
        for (const auto& handler : _handlers)
            handler->OnEvent(eventKey);
    }

    std::vector<Required<AnimationEventHandler>> _handlers;

    BOOST_DESCRIBE_CLASS(AnimationGroupEventHandler, (AnimationEventHandler), (), (), (_handlers))
};

} // namespace framework
