#include "framework/runtime/events_manager.h"

namespace framework {

void EventsManager::Subscribe(const std::string& key, Ref<IEventHandler> handler, bool shouldAutoUnsubscribe) {
    _handlersDictionary[key].push_back(std::make_shared<EventHandlerInfo>(std::move(handler), shouldAutoUnsubscribe));
}

void EventsManager::Unsubscribe(const std::string& key, const Ref<IEventHandler>& handler) {
    auto& infos = _handlersDictionary[key];
    auto found = std::ranges::find_if(infos, [&](const auto& info) { return info->Handler == handler; });
    if (found != infos.end())
        infos.erase(found);
}

void EventsManager::Send(std::string key, const EventArguments& pars) {
    const auto called = _handlersDictionary[key];
    for (const auto& info : called)
        if (info->Handler)
            Guarded(info->Handler.GetObject(), [&] { info->Handler->OnEvent(key, pars); });
    for (const auto& info : called)
        if (info->ShouldAutoUnsubscribe || !info->Handler)
            std::erase(_handlersDictionary[key], info);
}

} // namespace framework
