#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/context.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The root objects, each in a numbered scene or kept across them. Reached as `Service<Scenes>()`; SceneLoader fills
/// scenes from content. It also keeps the components of the scene by their class, so that finding those of one class
/// looks only at them.
class Scenes {
public:
    /// The scene that new roots join.
    int ActiveScene() const { return _activeScene; }
    void SetActiveScene(int scene) { _activeScene = scene; }

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
    /// The first active object of that name, at any depth.
    Ref<SceneObject> FindActive(std::string_view name) const;

    /// The components of a class, base class or interface in the scenes, in hierarchy order as a walk from the roots
    /// would meet them. With `Search::ActiveOnly`, only those whose objects and their parents are all active.
    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> all;
        for (Component* component : Indexed(&IsA<T>, search))
            all.emplace_back(FastCast<T>(component));
        return all;
    }

    /// The entries that the index by class holds, destroyed components that are not yet dropped among them.
    std::size_t IndexedCount() const;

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
    using Test = bool (*)(const Object*);

    /// The components of one dynamic class. Destroyed ones are dropped when they make up half of the list.
    struct Kind {
        std::vector<Ref<Component>> components;
        std::size_t liveAtLastSweep = 0;
    };

    template <class T>
    static bool IsA(const Object* component) {
        return FastCast<const T>(component) != nullptr;
    }
    /// Called for every component that joins an object that is not a template.
    void Index(Component& component);
    std::vector<Component*> Indexed(Test test, Search search) const;
    void FreeAll();

    std::vector<std::shared_ptr<SceneObject>> _roots;
    int _activeScene = 0;
    std::uint64_t _arrangement = 0;
    /// Found by class, and walked only after sorting what was found, so the order of the map shows nowhere.
    std::unordered_map<std::type_index, Kind> _kinds;
};

} // namespace engine
