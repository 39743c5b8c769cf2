/*
 * Holds the root objects and an index of components by dynamic class, and answers searches from
 * both. Index adds entries as components are attached; destroyed ones stay until a sweep and are
 * skipped by searches. The index has no useful order, so Indexed works out each match's place in
 * the tree and sorts by it. DestroyScene goes through the normal destruction with its hooks, while
 * FreeAll only marks and releases.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

namespace engine {

namespace {

Ref<SceneObject> FindActiveAmong(const std::vector<std::shared_ptr<SceneObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        // An inactive object hides everything below it, so its children are not searched.
        if (!object->IsActiveSelf())
            continue;
        if (object->Name() == name)
            return object;
        if (Ref<SceneObject> found = FindActiveAmong(object->ChildList(), name))
            return found;
    }
    return {};
}

/// A component's place in a walk from the roots: the root's index, each child's index down to its object, counted from
/// 1, and then 0 and its own index among the object's components, which a walk meets before the object's children.
using Place = std::vector<std::size_t>;

// Gives the size of the list when the item is not in it.
std::size_t IndexIn(const auto& list, const auto* item) {
    return std::ranges::find_if(list, [item](const auto& entry) { return entry.get() == item; }) - list.begin();
}

} // namespace

void Scenes::Index(Component& component) {
    Kind& kind = _kinds[std::type_index(typeid(component))];
    // Sweeping only when the list has doubled keeps the cost per added component small. The first
    // sweep comes at 16 entries; if 10 survive, the next comes at 20.
    if (kind.components.size() >= 2 * std::max<std::size_t>(kind.liveAtLastSweep, 8)) {
        std::erase_if(kind.components, [](const Ref<Component>& known) { return !known; });
        kind.liveAtLastSweep = kind.components.size();
    }
    kind.components.emplace_back(&component);
}

std::vector<Component*> Scenes::Indexed(Test test, Search search) const {
    std::vector<std::pair<Place, Component*>> found;
    std::vector<const SceneObject*> line;
    for (auto& [type, kind] : _kinds) {
        const auto live =
            std::ranges::find_if(kind.components, [](const Ref<Component>& known) { return bool(known); });
        // One dynamic class answers a test alike for all its objects.
        if (live == kind.components.end() || !test(live->Get()))
            continue;
        for (const Ref<Component>& known : kind.components) {
            Component* component = known.Get();
            if (!component)
                continue;
            // Filled from the component's object up to its root, so the front is the object and
            // the back is the root.
            line.clear();
            bool isSeen = true;
            for (const SceneObject* object = &component->GetSceneObject(); object; object = object->_parent) {
                isSeen = isSeen && (object->_isActiveSelf || search == Search::IncludeInactive);
                line.push_back(object);
            }
            const std::size_t root = IndexIn(_roots, line.back());
            // A component whose topmost object is not among the roots is in no scene, so it is
            // left out.
            if (!isSeen || root == _roots.size())
                continue;
            // The second component on the first child of the third root gets 2, 1, 0, 1. The
            // second on that root itself gets 2, 0, 1 and sorts earlier, as child indices start
            // from 1.
            Place place{root};
            for (std::size_t depth = line.size() - 1; depth > 0; --depth)
                place.push_back(IndexIn(line[depth]->_children, line[depth - 1]) + 1);
            place.insert(place.end(), {0, IndexIn(line.front()->_components, component)});
            found.emplace_back(std::move(place), component);
        }
    }
    std::ranges::sort(found, {}, &std::pair<Place, Component*>::first);
    std::vector<Component*> components;
    components.reserve(found.size());
    for (const auto& [place, component] : found)
        components.push_back(component);
    return components;
}

std::size_t Scenes::IndexedCount() const {
    std::size_t count = 0;
    for (const auto& [type, kind] : _kinds)
        count += kind.components.size();
    return count;
}

Ref<SceneObject> Scenes::FindActive(std::string_view name) const {
    return FindActiveAmong(_roots, name);
}

void Scenes::DestroyScene(int scene) {
    // Walks a copy, because DestroyNow takes each root out of `_roots`. The parent is tested since
    // a hook may have moved a later root under another object.
    for (const auto& root : std::vector(_roots))
        if (root->_scene == scene && !root->Parent())
            root->DestroyNow();
}

void Scenes::FreeAll() {
    for (const auto& root : _roots)
        root->MarkTreeDestroyed();
    // The list is emptied before its objects are released, so anything that looks at `_roots`
    // meanwhile finds none of them.
    std::exchange(_roots, {});
    ++_arrangement;
    _kinds.clear();
}

} // namespace engine
