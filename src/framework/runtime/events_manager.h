// A bus keyed by text, for authored objects that cannot refer to each other.
#pragma once

#include <any>

#include "framework/runtime/singleton.h"

namespace framework {

using EventArguments = std::vector<std::any>;

/// Implemented by an Object.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEvent(const std::string& eventKey, const EventArguments& pars) = 0;
};

class EventHandlerBase : public Component, public IEventHandler {
    BOOST_DESCRIBE_CLASS(EventHandlerBase, (Component), (), (), ())
};

/// The usual keys of pointer listeners.
namespace EventKeys {
inline constexpr const char* CommonGameDown = "Common/Game/Down";
inline constexpr const char* CommonGameUp = "Common/Game/Up";
inline constexpr const char* TutorialGameDown = "Local/Game/TutorialDown";
inline constexpr const char* TutorialGameUp = "Local/Game/TutorialUp";
} // namespace EventKeys

class EventsManager : public Singleton<EventsManager> {
public:
    void Subscribe(const std::string& key, Ref<IEventHandler> handler, bool shouldAutoUnsubscribe = false);
    /// Removes the handler's oldest subscription to the key, if any.
    void Unsubscribe(const std::string& key, const Ref<IEventHandler>& handler);
    /// Calls those subscribed when the send began.
    void Send(std::string key, const EventArguments& pars = {});

private:
    struct EventHandlerInfo {
        Ref<IEventHandler> Handler;
        bool ShouldAutoUnsubscribe = false;
    };

    std::map<std::string, std::vector<std::shared_ptr<const EventHandlerInfo>>> _handlersDictionary;
};

} // namespace framework
