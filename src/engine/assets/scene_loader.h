#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    /// Where the progress waits while activation is held.
    static constexpr float HeldProgress = 0.9f;

    float progress = 0;
    /// Clear it right after LoadAsync to hold the scene back.
    bool allowActivation = true;
    bool isDone = false;
};

/// Loads .scene files, whose "children" become root objects, beside the scenes that are there. Reached as
/// `Service<SceneLoader>()`.
class SceneLoader {
public:
    /// The scenes' paths; a scene's number is its place in this list.
    void SetScenes(std::vector<std::string> paths) { _paths = std::move(paths); }
    int SceneCount() const { return static_cast<int>(_paths.size()); }

    void Load(int scene);
    /// A scene that cannot be loaded is logged and counts as done.
    std::shared_ptr<SceneLoad> LoadAsync(int scene);
    /// Destroys, on the next frame, the scene's objects that are not kept across scenes.
    Task UnloadAsync(int scene);

private:
    Task LoadWhenAllowed(int scene, std::shared_ptr<SceneLoad> load);

    std::vector<std::string> _paths;
};

} // namespace engine
