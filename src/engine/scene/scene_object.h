#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
struct ContentValue;

/// What cameras and queries filter by. An object is on one layer; a mask is several.
enum class Layer { None = 0, Default = 1, UI = 2, Editor = 4, Overlay = 8, All = -1 };
BOOST_DESCRIBE_ENUM(Layer, None, Default, UI, Editor, Overlay, All)
void EnableFlags(Layer);

/// Whether a search below an object enters inactive children.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene: a pose, components and children. It is also what a template is made of; a template's
/// objects are never active in the hierarchy, and their components get no hooks.
class SceneObject final : public Object, public Transform {
public:
    /// A new, active object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The path from the root.
    std::string DebugName() const override;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    bool IsTemplate() const { return _isTemplate; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the hooks that follow from it inside the call.
    void SetActive(bool isActive);

    Ref<SceneObject> Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root when that is null.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy of the list, safe to walk while it changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// A descendant by path, as in "Body/Head"; active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Also true for the object itself.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The lists themselves, for walks that change nothing and must not allocate.
    const std::vector<std::shared_ptr<SceneObject>>& ChildList() const { return _children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return _components; }

    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_shared<T>();
        Attach(component);
        return component;
    }

    /// Components are found by class, base class or interface, in hierarchy order, starting with this object's own.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref(FindComponent(&IsA<T>)).template As<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Ref(FindComponentInParent(&IsA<T>)).template As<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        auto all = GetComponentsInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Filter<T>(CollectComponents(std::nullopt));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Filter<T>(CollectComponents(search));
    }

    /// Destroys the object and all below it at the end of the frame, or that many scaled seconds later.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Lets the root of this object survive the unloading of its scene.
    void KeepAcrossScenes();

    /// Gives this object and all below it a scope of their own. What is destroyed in it stays readable until this
    /// object is destroyed, which also closes it.
    Scope OpenScope();
    /// For pools: ends the CurrentLife() of this object and of all below it.
    void BeginNewLife();

private:
    friend class Component;
    friend class Scenes;
    friend class ObjectBuilder;
    using Test = bool (*)(const Object*);

    template <class T>
    static bool IsA(const Object* component) {
        return FastCast<const T>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Filter(const std::vector<Object*>& components) {
        std::vector<Ref<T>> matches;
        for (Object* component : components)
            if (T* match = FastCast<T>(component))
                matches.emplace_back(match);
        return matches;
    }
    Object* FindComponent(Test test) const;
    Object* FindComponentInParent(Test test) const;
    std::vector<Object*> CollectComponents(std::optional<Search> below) const;
    void CollectComponents(std::optional<Search> below, std::vector<Object*>& found) const;

    Scope InheritedScope() const override;
    const Transform* ParentTransform() const override { return _parent; }
    void InvalidateChildPoses() override;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    WorldPose GetWorldPose() const;
    void SetWorldPose(const WorldPose& pose);

    std::shared_ptr<SceneObject> Shared();
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    void Attach(std::shared_ptr<Component> component);
    void Link(SceneObject* parent);
    void Unlink();
    void AnnounceNewParent();
    void AnnounceChangedChildren();
    void RefreshActivity();
    void PropagateActivity(bool isParentActive, std::vector<Ref<Component>>& affected);
    void MarkTreeDestroyed();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    /// What it was built from, and so what a copy is built from.
    const ContentValue* _source = nullptr;
    /// Of a root; none when it is kept across scenes.
    std::optional<int> _scene;
    Layer _layer = Layer::Default;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isTemplate = false;
    bool _isBeingDestroyed = false;
    bool _ownsScope = false;
};

} // namespace engine
