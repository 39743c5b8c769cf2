#include "framework/runtime/singleton.h"

#include "engine/scene/scenes.h"

namespace framework::singletons {

namespace {

constexpr const char* ResourcesPath = "Prefabs/";

} // namespace

void SingletonSlot::Make(const std::string& className, const std::function<Ref<Object>()>& make) {
    if (std::exchange(_state, State::Making) == State::Making)
        throw std::logic_error(className + " was asked for its instance while that was being made");
    try {
        _instance = make();
        _state = State::Made;
    } catch (...) {
        _state = State::Empty;
        throw;
    }
}

std::pair<Ref<SceneObject>, bool> FindSingletonObject(const std::string& className, SingletonSource source) {
    if (source == SingletonSource::SceneOrTemplateOrNew)
        if (Ref<SceneObject> found = Service<Scenes>().FindActive(className))
            return {found, false};
    if (source != SingletonSource::New)
        if (Ref<SceneObject> original = Load<SceneObject>(ResourcesPath + className))
            return {Instantiate(original), false};
    if (source == SingletonSource::Template) {
        LogError("No file in \"Resources/Prefabs/\" for singleton named {}", className);
        return {};
    }
    return {SceneObject::Create(className), true};
}

} // namespace framework::singletons
