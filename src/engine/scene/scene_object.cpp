/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and which components
 * hear of a change. A parent's list, or the root list in Scenes, owns each linked object through a
 * shared pointer, while `_parent` is a plain pointer back. Changes to the tree go through Link and
 * Unlink, and are followed by the announcements and by RefreshActivity. Hooks can change the tree
 * again, so the components to notify are gathered before the first hook runs.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

using SceneObjects = std::vector<std::shared_ptr<SceneObject>>;

auto PlaceOf(const SceneObject* object, const SceneObjects& list) {
    return std::ranges::find(list, object, &std::shared_ptr<SceneObject>::get);
}

// Visits an object before its children and walks the live child lists, so `visit` must not add,
// remove or reorder children.
template <class Visit>
void ForEachInTree(SceneObject& object, const Visit& visit) {
    visit(object);
    for (const auto& child : object.ChildList())
        ForEachInTree(*child, visit);
}

/// Hooks may change the tree, so they run on a list made beforehand.
void Notify(const std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    // Each reference is resolved just before its call, since an earlier hook may have destroyed a
    // later component.
    for (const Ref<Component>& component : components)
        if (Component* alive = component.Get())
            Guarded(alive, [&] { (alive->*hook)(); });
}

/// The lists that notifications are made from. They keep their memory, so that moving, pooling and showing objects in
/// a running game allocates nothing; a hook that moves more objects borrows another list.
struct SpareComponentLists {
    std::vector<std::vector<Ref<Component>>> lists;
};

class BorrowedComponents {
public:
    // The list is moved out of the spares, so a nested borrower inside a hook cannot get the same
    // one.
    BorrowedComponents() {
        auto& spare = Service<SpareComponentLists>().lists;
        if (!spare.empty()) {
            _list = std::move(spare.back());
            spare.pop_back();
        }
    }
    BorrowedComponents(const BorrowedComponents&) = delete;
    BorrowedComponents& operator=(const BorrowedComponents&) = delete;
    ~BorrowedComponents() {
        // Clearing drops the references but keeps the capacity for the next borrower.
        _list.clear();
        Service<SpareComponentLists>().lists.push_back(std::move(_list));
    }

    std::vector<Ref<Component>>& operator*() { return _list; }

private:
    std::vector<Ref<Component>> _list;
};

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    if (parent)
        object->_layer = parent->_layer;
    // Linking comes first: it gives the object an owner and a parent, from which RefreshActivity
    // works out whether it is active. The flag starts out false, so an object under an active
    // parent turns active here.
    object->Link(parent.Get());
    object->AnnounceNewParent();
    object->RefreshActivity();
    return object;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    if (_ownsScope) {
        GetScope().Close();
        GetScope().ReleaseKept();
    }
    // Children and components can outlive this object if something else holds them, so the
    // children's plain parent pointers are cleared before the lists go.
    MarkDestroyed();
    // A task may keep a child for longer.
    for (const auto& child : _children)
        child->_parent = nullptr;
    _children.clear();
    // Each component leaves the list before its reference is dropped, last added first, so the
    // list never holds one that is being destroyed.
    while (!_components.empty()) {
        std::shared_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

std::string SceneObject::DebugName() const {
    return _parent ? _parent->DebugName() + "/" + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    // Only a real change is counted. Children keep their own layers; Create is where a parent's
    // layer is copied.
    if (std::exchange(_layer, layer) != layer)
        Scenes::NoteRearranged();
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive)
        RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    SceneObject* newParent = parent.Get();
    if (_isBeingDestroyed || newParent == _parent)
        return;
    // IsChildOf is also true for the object itself, so this refuses both a cycle and an object as
    // its own parent.
    if (_isTemplate || (newParent && (newParent->_isTemplate || newParent->IsChildOf(this))))
        throw std::logic_error(DebugName() + " cannot be given that parent");

    // Unlink erases the shared pointer in the sibling list, which may be the last one; this keeps
    // the object alive until the end of the call.
    std::shared_ptr<SceneObject> self = Shared();
    Ref<SceneObject> oldParent = _parent;
    // Must be read before Unlink, while the old parent still counts in the world pose.
    WorldPose pose = GetWorldPose();
    Unlink();
    Link(newParent);
    AnnounceNewParent();
    if (keepWorldPose)
        SetWorldPose(pose);
    if (oldParent)
        oldParent->AnnounceChangedChildren();
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    // An index out of range throws, and so does a negative one, which turns into a huge unsigned
    // value.
    return _children.at(index);
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {_children.begin(), _children.end()};
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    // For "Body/Head" the child "Body" is asked for "Head". Only the first child with a matching
    // name is entered, so a second "Body" is not tried when the first has no "Head".
    size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref<SceneObject>(child) : child->Find(path.substr(slash + 1));
    return {};
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    const SceneObjects& siblings = Siblings();
    auto place = PlaceOf(this, siblings);
    return place == siblings.end() ? 0 : static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObjects& siblings = Siblings();
    auto place = PlaceOf(this, siblings);
    if (place == siblings.end())
        return;
    std::shared_ptr<SceneObject> self = *place;
    siblings.erase(place);
    // The index counts places after the removal. Moving A to 2 in A, B, C leaves B, C and inserts
    // at the end, giving B, C, A; a larger index is clamped to the same place, which
    // SetAsLastSibling relies on.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    Scenes::NoteRearranged();
    if (_parent)
        _parent->AnnounceChangedChildren();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Destroy(float delay) {
    Service<FrameLoop>().DestroyLater(this, delay);
}

void SceneObject::DestroyNow() {
    if (_isTemplate)
        throw std::logic_error("the template " + DebugName() + " cannot be destroyed");
    if (_isBeingDestroyed)
        return;
    std::shared_ptr<SceneObject> self = Shared();
    // The whole tree is marked before any hook runs, so a hook that destroys or moves part of it
    // returns early, and RefreshActivity turns all of it inactive.
    ForEachInTree(*this, [](SceneObject& object) { object._isBeingDestroyed = true; });
    RefreshActivity();
    Notify(GetComponentsInChildren<Component>(Search::IncludeInactive), &Component::RunDestroyHooks);

    // What still reads the object finds it where it was, and its remaining work stays in the same scope.
    Ref<SceneObject> parent = _parent;
    // An object with a scope of its own is kept by the scope above, because MarkTreeDestroyed
    // releases what its own scope keeps.
    Scope keeper = _ownsScope ? InheritedScope() : GetScope();
    WorldPose pose = GetWorldPose();
    // The scope may be inherited through the parent, so it is fixed on the object before Unlink
    // cuts that path.
    SetScope(GetScope());
    Unlink();
    SetAnchor(nullptr);
    // Unlink and SetAnchor both change what the local values are relative to, so the pose is
    // restored after them.
    SetWorldPose(pose);
    MarkTreeDestroyed();
    // The keeper now holds the object. Nothing after this uses a member, only the local `parent`.
    keeper.Keep(std::move(self));
    if (parent)
        parent->AnnounceChangedChildren();
}

void SceneObject::KeepAcrossScenes() {
    if (_parent)
        _parent->KeepAcrossScenes();
    else
        _scene.reset();
}

Scope SceneObject::OpenScope() {
    if (_ownsScope)
        GetScope().ReleaseKept();
    _ownsScope = true;
    SetScope(Scope::Open());
    return GetScope();
}

void SceneObject::BeginNewLife() {
    ForEachInTree(*this, [](SceneObject& object) { object.CountNewLife(); });
}

Object* SceneObject::FindComponent(Test test) const {
    for (const auto& component : _components)
        if (test(component.get()))
            return component.get();
    return nullptr;
}

Object* SceneObject::FindComponentInParent(Test test) const {
    Object* found = FindComponent(test);
    return found || !_parent ? found : _parent->FindComponentInParent(test);
}

std::vector<Object*> SceneObject::CollectComponents(std::optional<Search> below) const {
    std::vector<Object*> found;
    CollectComponents(below, found);
    return found;
}

void SceneObject::CollectComponents(std::optional<Search> below, std::vector<Object*>& found) const {
    for (const auto& component : _components)
        found.push_back(component.get());
    // Without `below`, only the object's own components are collected. An active-only search skips
    // an inactive child with its whole subtree, but does not test the object it starts from.
    if (below)
        for (const auto& child : _children)
            if (child->_isActiveSelf || below == Search::IncludeInactive)
                child->CollectComponents(below, found);
}

Scope SceneObject::InheritedScope() const {
    return _parent ? _parent->GetScope() : Scope();
}

// A child for which ForgetPose returns false is not entered: LocalToWorld caches a parent's pose
// before its child's, so nothing below it can be cached.
void SceneObject::InvalidateChildPoses() {
    // The tree is walked here, where each child is known to be a scene object, with no virtual call for each.
    for (const auto& child : _children)
        if (child->ForgetPose())
            child->InvalidateChildPoses();
}

std::shared_ptr<SceneObject> SceneObject::Shared() {
    return std::static_pointer_cast<SceneObject>(shared_from_this());
}

SceneObjects& SceneObject::Siblings() const {
    // The answer depends on `_parent`, so Link sets the parent before asking and Unlink asks
    // before clearing it.
    return _parent ? _parent->_children : Service<Scenes>()._roots;
}

SceneObject::WorldPose SceneObject::GetWorldPose() const {
    return {Position(), Rotation(), Scale()};
}

void SceneObject::SetWorldPose(const WorldPose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    Vector3 scale = LocalScale();
    Vector3 above = _parent ? _parent->Scale() : Vector3(1);
    for (int axis = 0; axis < 3; ++axis)
        if (above[axis] != 0)
            scale[axis] = pose.scale[axis] / above[axis];
    SetLocalScale(scale);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->_sceneObject = this;
    component->AdoptBy(*this);
    _components.push_back(component);
    Scenes::NoteRearranged();
    NoteDrawnChange();
    if (!_isTemplate)
        Service<Scenes>().Index(*component);
    // Comes last because it can run hooks, which then find the component attached and indexed.
    component->RefreshHooks();
}

void SceneObject::Link(SceneObject* parent) {
    _parent = parent;
    _scene = Service<Scenes>().ActiveScene();
    Siblings().push_back(Shared());
    Scenes::NoteRearranged();
    InvalidatePose();
}

void SceneObject::Unlink() {
    SceneObjects& siblings = Siblings();
    // This may drop the last owner, so callers hold a shared pointer of their own across the call.
    if (auto place = PlaceOf(this, siblings); place != siblings.end())
        siblings.erase(place);
    _parent = nullptr;
    Scenes::NoteRearranged();
    InvalidatePose();
}

void SceneObject::AnnounceNewParent() {
    BorrowedComponents below;
    ForEachInTree(*this, [&](const SceneObject& object) {
        (*below).insert((*below).end(), object._components.begin(), object._components.end());
    });
    Notify(*below, &Component::WhenParentChanged);
    if (_parent)
        _parent->AnnounceChangedChildren();
}

void SceneObject::AnnounceChangedChildren() {
    BorrowedComponents own;
    (*own).assign(_components.begin(), _components.end());
    Notify(*own, &Component::WhenChildrenChanged);
}

void SceneObject::RefreshActivity() {
    BorrowedComponents affected;
    // All flags are settled before the first hook runs, so hooks see the finished state of the
    // tree. A root counts as having an active parent.
    PropagateActivity(!_parent || _parent->_isActiveInHierarchy, *affected);
    Notify(*affected, &Component::RefreshHooks);
}

void SceneObject::PropagateActivity(bool isParentActive, std::vector<Ref<Component>>& affected) {
    bool isActive = isParentActive && _isActiveSelf && !_isTemplate && !_isBeingDestroyed;
    // Activity below depends on this flag, so if it stays the same the subtree needs no visit.
    // Deactivating a child of an inactive parent ends here.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    Scenes::NoteRearranged();
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children)
        child->PropagateActivity(isActive, affected);
}

void SceneObject::MarkTreeDestroyed() {
    ForEachInTree(*this, [](SceneObject& object) {
        // Set again for objects that destroy hooks added after DestroyNow marked the tree, and for
        // FreeAll, which marks nothing beforehand.
        object._isBeingDestroyed = true;
        object.MarkDestroyed();
        if (object._ownsScope) {
            object.GetScope().Close();
            object.GetScope().ReleaseKept();
        }
    });
}

} // namespace engine
