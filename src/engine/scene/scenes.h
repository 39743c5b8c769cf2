#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/context.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The root objects, each in a numbered scene or kept across them. Reached as `Service<Scenes>()`; SceneLoader fills
/// scenes from content.
class Scenes {
public:
    /// The scene that new roots join.
    int ActiveScene() const { return _activeScene; }
    void SetActiveScene(int scene) { _activeScene = scene; }

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
    /// The first active object of that name, at any depth.
    Ref<SceneObject> FindActive(std::string_view name) const;

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (const auto& root : _roots)
            if (root->IsActiveSelf() || search == Search::IncludeInactive)
                for (const Ref<T>& component : root->GetComponentsInChildren<T>(search))
                    all.push_back(component);
        return all;
    }

    /// Destroys a scene's roots at once.
    void DestroyScene(int scene);

    /// Counts the changes that can alter what is drawn and in which order: objects that turn active or inactive, move
    /// in the hierarchy or change layer, components that come, go or are enabled or disabled, and changes of sorting
    /// or of cameras. What is gathered from a walk of the scene stays right for as long as the count stays the same.
    std::uint64_t Arrangement() const { return _arrangement; }
    /// For the application's scenes, if it has them yet.
    static void NoteRearranged() {
        if (Scenes* scenes = FindService<Scenes>())
            ++scenes->_arrangement;
    }

private:
    friend class FrameLoop;
    friend class SceneObject;

    void FreeAll();

    std::vector<std::shared_ptr<SceneObject>> _roots;
    int _activeScene = 0;
    std::uint64_t _arrangement = 0;
};

} // namespace engine
