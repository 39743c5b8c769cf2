/*
 * Builds live objects from content in two passes. CreateTree first makes the scene objects and
 * components of a tree and queues the components in _unread; ReadAll then fills those in and runs
 * WhenLoaded at the end, so references between nodes find their targets whatever the order in the
 * file. Each tree or asset has a builder of its own, and loads nest when a field refers to another
 * file or holds an inline asset. During a copy, _original and _copy let references treat the copy
 * as standing in the original's place.
 */
#include "engine/assets/object_builder.h"

#include <fmt/format.h>

#include "engine/assets/copies_ahead.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"

namespace engine {

namespace {

/// Templates that nest each other can describe a tree of any size in a few lines.
constexpr int MaxObjectsInTree = 20'000;
/// Room for the components and parts of a usual tree, which would otherwise take many steps to grow to.
constexpr size_t PendingInTree = 64;

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsNull(const ContentValue& value) {
    return value.kind == ContentValue::Kind::Scalar && value.scalar.IsNull();
}

/// Whether an object's member makes a component: a null one takes away what a base template has.
bool MakesComponent(const ContentValue::Entry& member) {
    return IsComponentKey(member.key) && !IsNull(*member.value);
}

std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// Takes the text up to the next `separator` off the front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    std::string_view taken = text.substr(0, text.find(separator));
    // "a/b" gives "a" and leaves "b". Without a separator all is taken, and the min keeps the step
    // over it from passing the end.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

/// Components stand in the order of their keys.
Component* FindComponentByKey(const SceneObject& object, const ContentValue& source, std::string_view wanted) {
    // Counts with the same test that CreateTree uses: with the members position, Mesh, Light: null
    // and Body, the key Body has index 1.
    size_t index = 0;
    for (const ContentValue::Entry& member : source.entries) {
        if (!MakesComponent(member))
            continue;
        if (member.key == wanted && index < object.ComponentList().size())
            return object.ComponentList()[index].get();
        ++index;
    }
    return nullptr;
}

/// Runs a reader or a load hook, and gives what it throws a place in the content.
template <class Work>
void At(const ContentValue& value, Work work) {
    try {
        work();
    } catch (const ContentError& error) {
        if (error.HasPlace())
            throw;
        value.Fail(error.what());
    } catch (const std::exception& error) {
        value.Fail(error.what());
    }
}

} // namespace

std::shared_ptr<Object> ObjectBuilder::BuildTemplate(const std::string& path, const ContentValue& value) {
    ObjectBuilder builder;
    builder.ExpectTree();
    std::shared_ptr<SceneObject> root = builder.CreateTree(FileName(path), value, nullptr, true);
    // Published before the reading, in which a reference may lead back to this same path.
    Service<Content>().Publish(path, root);
    builder.ReadAll();
    return root;
}

std::shared_ptr<Object> ObjectBuilder::BuildAsset(const std::string& path, const ContentValue& value) {
    const TypeInfo& type = ClassOf(value, typeid(Asset));
    std::shared_ptr<Object> asset = Create(value, type);
    Service<Content>().Publish(path, asset);
    ReadAsset(asset, value, type);
    return asset;
}

void ObjectBuilder::ReadAsset(const std::shared_ptr<Object>& asset, const ContentValue& value, const TypeInfo& type) {
    if (!detail::IsA<Asset>(asset.get()))
        value.Fail(fmt::format("a {} is not an asset", type.name));
    ObjectBuilder builder;
    builder._unread.push_back({asset, &value, &type});
    builder.ReadAll();
}

Ref<SceneObject> ObjectBuilder::Copy(const SceneObject& original, Ref<SceneObject> parent, std::optional<Pose> pose) {
    // A copy is built anew from content, not from the object in memory, so there must be a source
    // to build from.
    if (!original._source)
        throw std::logic_error(original.DebugName() + " did not come from content and cannot be copied");
    if (parent && parent->IsTemplate())
        throw std::logic_error("nothing can be put under the template " + parent->DebugName());

    std::shared_ptr<SceneObject> copy;
    if (CopiesAhead* ahead = FindService<CopiesAhead>())
        copy = ahead->Take(original);
    if (!copy)
        copy = MakeTree(original).copy;
    // The new tree has the state written in the content; these lines take over what the original
    // has now, for the top object only.
    copy->_name = original._name;
    copy->_isActiveSelf = original._isActiveSelf;
    copy->SetOffset(original.Offset());
    copy->SetLocalEulerAngles(original.LocalEulerAngles());
    copy->SetLocalScale(original.LocalScale());

    copy->Link(parent.Get());
    copy->AnnounceNewParent();
    // After Link, so that the pose is applied under the new parent. Without a pose the copy keeps
    // the original's local placement.
    if (pose) {
        copy->SetPosition(pose->position);
        copy->SetRotation(pose->rotation);
    }
    copy->RefreshActivity();
    return copy;
}

ObjectBuilder::Tree ObjectBuilder::MakeTree(const SceneObject& original) {
    if (!original._source)
        throw std::logic_error(original.DebugName() + " did not come from content and cannot be copied");
    ObjectBuilder builder;
    builder.ExpectTree();
    // Set before CreateTree, which gives the top object the original's layer.
    builder._original = &original;
    std::shared_ptr<SceneObject> copy = builder.CreateTree(original._name, *original._source, nullptr, false);
    // Set before ReadAll, whose references may need to swap the original for the copy.
    builder._copy = copy.get();
    builder.ReadAll();
    return {std::move(copy), builder._readsScene};
}

void ObjectBuilder::BuildScene(const ContentValue& value, int scene) {
    ObjectBuilder builder;
    builder.ExpectTree();
    // Stands for the scene while it is read, so that references can climb to the scene's root. Its
    // children become the roots only after ReadAll.
    std::shared_ptr<SceneObject> holder = builder.CreateTree("", value, nullptr, false);
    if (!holder->_components.empty())
        value.Fail("a scene has only children");
    builder.ReadAll();

    // All roots are in place before the first hook runs, so that hooks can find each other's objects.
    auto roots = std::exchange(holder->_children, {});
    std::vector<Ref<Component>> activated;
    for (const auto& root : roots) {
        root->Link(nullptr);
        root->_scene = scene;
        root->AnnounceNewParent();
        root->PropagateActivity(true, activated);
    }
    // A hook may bring down a component whose turn is still to come, so each Ref is tested when it
    // is reached.
    for (const Ref<Component>& component : activated)
        if (component)
            component->RefreshHooks();
}

void ObjectBuilder::ExpectTree() {
    _unread.reserve(PendingInTree);
    _loaded.reserve(PendingInTree);
}

std::shared_ptr<SceneObject> ObjectBuilder::CreateTree(std::string_view name, const ContentValue& value,
                                                       SceneObject* parent, bool isTemplate) {
    DepthGuard guard(_depth, value);
    if (++_objectCount > MaxObjectsInTree)
        value.Fail("the tree has too many objects");

    auto object = std::make_shared<SceneObject>(std::string(name));
    // Copying and component references go back to this value, so the content must outlive the
    // object.
    object->_source = &value;
    object->_isTemplate = isTemplate;
    object->_parent = parent;
    // Only a start value, as a "layer" attribute may replace it below. Children are made after the
    // attributes, so they take over the layer their parent ended up with.
    object->_layer = parent ? parent->_layer : _original ? _original->_layer : Layer::Default;

    Node node(value, *this, nullptr);
    object->_components.reserve(std::ranges::count_if(value.entries, MakesComponent));
    for (const Node& member : node.Members()) {
        if (!IsComponentKey(member.Key()))
            ReadAttribute(*object, member);
        else if (!member.IsNull())
            CreateComponent(*object, member.Key(), *member._value);
    }
    if (std::optional<Node> children = node.Find("children"); children && !children->IsNull()) {
        const NodeList members = children->Members();
        object->_children.reserve(members.size());
        // A null child is skipped, which lets a file drop one that its base has.
        for (const Node& child : members)
            if (!child.IsNull())
                object->_children.push_back(CreateTree(child.Key(), *child._value, object.get(), isTemplate));
    }
    return object;
}

void ObjectBuilder::ReadAttribute(SceneObject& object, const Node& attribute) {
    auto readVector = [&](Vector3 vector) {
        Read(attribute, vector);
        return vector;
    };
    // A bare number as rotation turns about z: 90 reads as (0, 0, 90). "children" is let through,
    // as CreateTree handles it; an unknown key fails, so a misspelt one does not go unnoticed.
    std::string_view key = attribute.Key();
    if (key == "name")
        Read(attribute, object._name);
    else if (key == "active")
        Read(attribute, object._isActiveSelf);
    else if (key == "layer")
        Read(attribute, object._layer);
    else if (key == "position")
        object.SetOffset(readVector({}));
    else if (key == "rotation")
        object.SetLocalEulerAngles(attribute.IsNumber() ? Vector3(0, 0, attribute.AsFloat()) : readVector({}));
    else if (key == "scale")
        object.SetLocalScale(readVector(Vector3(1)));
    else if (key != "children")
        attribute.Fail(fmt::format("a scene object has no attribute \"{}\"", key));
}

void ObjectBuilder::CreateComponent(SceneObject& object, std::string_view key, const ContentValue& value) {
    // The part after # only keeps keys apart: "Collider#2" can stand beside "Collider" and names
    // the same class.
    std::string_view className = TakeUntil(key, '#');
    const ContentValue* subclass = value.Find("class");
    const TypeInfo* type = subclass ? &FindClass(*subclass) : Service<TypeRegistry>().Find(className);
    if (!type)
        value.Fail(fmt::format("unknown class \"{}\"", className));
    std::shared_ptr<Object> made = Create(value, *type);
    Component* const asComponent = FastCast<Component>(made.get());
    // Shares ownership with `made` but points at the Component. The cast comes first, because the
    // move empties `made`.
    auto component = asComponent ? std::shared_ptr<Component>(std::move(made), asComponent) : nullptr;
    if (!component)
        value.Fail(fmt::format("a {} is not a component", type->name));
    _unread.push_back({component, &value, type});
    object.Attach(std::move(component));
}

void ObjectBuilder::ReadAll() {
    // Nothing may join _unread during this loop, or its iterators could break; parts are read at
    // once by CreatePart instead.
    for (const auto& [object, value, type] : _unread) {
        _current = FastCast<SceneObject>(object->OwnerObject());
        At(*value, [&] { type->read(Node(*value, *this, nullptr), *object); });
    }
    // Hooks wait until everything queued is read, so one object's hook can rely on the fields of
    // the others.
    for (const Pending& pending : _loaded)
        if (pending.object)
            At(*pending.value, [&] { pending.object->WhenLoaded(); });
}

const TypeInfo& ObjectBuilder::FindClass(const ContentValue& name) {
    if (!name.scalar.IsString())
        name.Fail("expected the name of a class");
    const TypeInfo* type = Service<TypeRegistry>().Find(name.scalar.AsString());
    if (!type)
        name.Fail(fmt::format("unknown class \"{}\"", name.scalar.AsString()));
    return *type;
}

const TypeInfo& ObjectBuilder::ClassOf(const ContentValue& value, const std::type_info& fallback) {
    // Takes "Foo" and {"class": "Foo"} alike. With neither, the fallback class is used, unless it
    // is unregistered or abstract.
    if (const ContentValue* name = value.scalar.IsString() ? &value : value.Find("class"))
        return FindClass(*name);
    const TypeInfo* type = Service<TypeRegistry>().Find(fallback);
    if (!type || !type->create)
        value.Fail(fmt::format("\"class\" must say which kind of {} this is", TypeName(fallback)));
    return *type;
}

std::shared_ptr<Object> ObjectBuilder::Create(const ContentValue& value, const TypeInfo& type) {
    if (!type.create)
        value.Fail(fmt::format("the class {} is abstract", type.name));
    return type.create();
}

Object* ObjectBuilder::Resolve(const Node& node, const std::type_info& wanted, Node::Test test) {
    if (node.IsNull())
        return nullptr;
    Object* target = nullptr;
    if (node.IsObject()) {
        target = ResolveInlineAsset(*node._value, wanted);
    } else {
        const std::string& reference = node.AsString();
        if (reference.starts_with('@')) {
            target = ResolveOwnNode(node, std::string_view(reference).substr(1));
        } else {
            // Counted in Content, not in this builder: each file loaded gets a new builder with a
            // count of its own, which could not bound a chain of files.
            DepthGuard guard(Service<Content>()._depth, *node._value);
            target = Service<Content>().Load(reference).Get();
        }
        if (!target)
            node.Fail(fmt::format("\"{}\" refers to nothing", reference));
    }

    // The target itself is tried first; a field that wants a component may also refer to the scene
    // object that has it.
    if (test(target))
        return target;
    if (auto* object = FastCast<SceneObject>(target))
        if (Object* component = object->FindComponent(test))
            return component;
    node.Fail(fmt::format("{} is not, and does not have, a {}", target->DebugName(), TypeName(wanted)));
}

Object* ObjectBuilder::ResolveInlineAsset(const ContentValue& value, const std::type_info& wanted) {
    Content& content = Service<Content>();
    // Keyed by the address of the value, which stays put and is shared by merging, so files that
    // inherit one inline asset share one object.
    if (Object* known = content._inlineAssets[&value].Get())
        return known;
    DepthGuard guard(content._depth, value);
    const TypeInfo& type = ClassOf(value, wanted);
    std::shared_ptr<Object> asset = Create(value, type);
    // Recorded before it is read, so a reference that leads back here finds it above instead of
    // making another.
    content._inlineAssets[&value] = asset;
    content._loaded.push_back(asset);
    ReadAsset(asset, value, type);
    return asset.get();
}

Object* ObjectBuilder::ResolveOwnNode(const Node& node, std::string_view reference) {
    if (!_current)
        node.Fail("only a template or a scene has nodes to refer to");
    // "Arm/Hand:Light" splits into the path "Arm/Hand" and the component key "Light".
    std::string_view path = TakeUntil(reference, ':');

    SceneObject* object = _current;
    // A path that starts with a dot begins at the current object; another begins at the nearest
    // object upwards that is the root of the file in which the reference is written. As rootOf
    // also lists extended files, references in a base template still work in what extends it.
    if (!path.starts_with('.')) {
        auto isRootOfFile = [&](const SceneObject& candidate) {
            return candidate._source && std::ranges::count(candidate._source->rootOf, node._value->document) > 0;
        };
        while (object && !isRootOfFile(*object))
            object = ParentOf(*object);
        // A scene's root is not an object; a copy made from a scene finds the scene's children among the roots.
        if (!object && _original) {
            // Tells the caller of MakeTree that the copy depends on what the scene held at this
            // moment.
            _readsScene = true;
            const auto& roots = Service<Scenes>().Roots();
            auto root = std::ranges::find(roots, TakeUntil(path, '/'), &SceneObject::Name);
            object = root == roots.end() ? nullptr : root->get() == _original ? _copy : root->get();
        }
    }
    while (object && !path.empty()) {
        std::string_view step = TakeUntil(path, '/');
        if (step == "..")
            object = ParentOf(*object);
        else if (step != ".")
            object = object->Find(step).Get();
        // Climbing from the copy leads to the original's parent, and stepping down again can reach
        // the original: while Door is copied, "../Door" must mean the copy.
        if (object && object == _original)
            object = _copy;
    }
    if (!object || reference.empty())
        return object;
    return object->_source ? FindComponentByKey(*object, *object->_source, reference) : nullptr;
}

SceneObject* ObjectBuilder::ParentOf(const SceneObject& object) const {
    // The copy is not linked yet while it is read, so it borrows the original's parent.
    return &object == _copy ? _original->_parent : object._parent;
}

} // namespace engine
