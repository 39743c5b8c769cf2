#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/async/task.h"
#include "engine/core/context.h"
#include "engine/core/text_map.h"
#include "engine/scene/component.h"

namespace engine {

class Documents;

/// Loads templates (.prefab), configuration assets (.asset) and other files by their path below the content folder,
/// without the extension. Each is loaded once. Reached as `Service<Content>()`.
class Content {
public:
    Content();
    ~Content();

    /// Files are looked for in the newest folder first.
    void AddFolder(const std::filesystem::path& folder);
    /// Adds a file that exists only in memory, as in `AddText("Prefabs/Foo.prefab", "{}")`; it hides one on disk.
    void AddText(std::string file, std::string text);

    /// The template's root or the asset; empty when there is no such file. Bad content throws ContentError.
    Ref<Object> Load(std::string_view path);
    /// Loads on the next frame.
    TaskOf<Ref<Object>> LoadAsync(std::string path);

    /// The files that a file names, which are not loaded yet: every text in it that is the path of a file that Load
    /// accepts. A file that cannot be read names none.
    std::vector<std::string> UnloadedReferences(const std::string& path);
    /// Loads as Load does, ahead of need: a refusal is neither thrown nor told, and is left to the Load that needs the
    /// file, which meets it again. False when nothing was loaded.
    bool LoadAhead(std::string_view path);
    /// Whether the file was loaded, and what it gave is still there.
    bool IsLoaded(std::string_view path) const;

    /// Every path that Load accepts, sorted: all but scenes and `"abstract": true` files.
    std::vector<std::string> AllPaths();

    /// Told of each refusal of bad content, before it is thrown to whoever loads.
    std::function<void(const ContentError&)> OnRefused;

private:
    friend class ObjectBuilder;
    friend class SceneLoader;

    void TellRefused(const ContentError& error) const {
        if (OnRefused)
            OnRefused(error);
    }

    std::vector<std::string_view> Extensions() const;
    std::shared_ptr<Object> Build(const std::string& path);
    void Publish(const std::string& path, std::shared_ptr<Object> object);
    void ForgetAllAfter(size_t count);

    std::unique_ptr<Documents> _documents;
    TextMap<Ref<Object>> _byPath;
    std::unordered_map<const ContentValue*, Ref<Object>> _inlineAssets;
    std::vector<std::shared_ptr<Object>> _loaded;
    int _depth = 0;
};

/// Loads an asset, a template (T is SceneObject), or a component on a template's root. Empty when the file is missing
/// or holds no T.
template <class T>
Ref<T> Load(std::string_view path) {
    Ref<Object> object = Service<Content>().Load(path);
    if (Ref<T> itself = object.As<T>())
        return itself;
    Ref<SceneObject> root = object.As<SceneObject>();
    return root ? root->GetComponent<T>() : Ref<T>();
}

/// Loads a file and the files that it names, before anything needs them, those that it names first: from the next
/// frame on, for about `budget` of each frame, so that the Load that needs them later finds them made and a frame that
/// would load them all at once is spared. Works in the scope of `owner`.
Task LoadAhead(Ref<const Object> owner, std::string path, std::chrono::microseconds budget);

/// A pose in world space.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

/// Builds a copy of a template, or of any object that came from content, as it was authored; the name, pose and active
/// flag of the root are taken as they are now. Without a `pose` it keeps the original's local one. Creation hooks run
/// inside the call.
Ref<SceneObject> InstantiateObject(const SceneObject& original, Ref<SceneObject> parent, std::optional<Pose> pose);
Ref<Component> InstantiateObject(const Component& original, Ref<SceneObject> parent, std::optional<Pose> pose);

/// Given a component, copies its object and returns the copy's component.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = {}) {
    return InstantiateObject(*original, std::move(parent), std::nullopt).template As<T>();
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Ref<SceneObject> parent = {}) {
    return InstantiateObject(*original, std::move(parent), Pose{position, rotation}).template As<T>();
}

} // namespace engine
