#include "engine/scene/scenes.h"

namespace engine {

namespace {

Ref<SceneObject> FindActiveAmong(const std::vector<std::shared_ptr<SceneObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->IsActiveSelf())
            continue;
        if (object->Name() == name)
            return object;
        if (Ref<SceneObject> found = FindActiveAmong(object->ChildList(), name))
            return found;
    }
    return {};
}

} // namespace

Ref<SceneObject> Scenes::FindActive(std::string_view name) const {
    return FindActiveAmong(_roots, name);
}

void Scenes::DestroyScene(int scene) {
    for (const auto& root : std::vector(_roots))
        if (root->_scene == scene && !root->Parent())
            root->DestroyNow();
}

void Scenes::FreeAll() {
    for (const auto& root : _roots)
        root->MarkTreeDestroyed();
    std::exchange(_roots, {});
    ++_arrangement;
}

} // namespace engine
