#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/content.h"
#include "engine/assets/documents.h"

namespace engine {

/// Turns parsed content into objects; one builder serves one load or one copy. Internal to loading.
class ObjectBuilder {
public:
    /// Loads a file's template or asset. It is published before its fields are read, so files may refer to each other.
    static std::shared_ptr<Object> BuildTemplate(const std::string& path, const ContentValue& value);
    static std::shared_ptr<Object> BuildAsset(const std::string& path, const ContentValue& value);
    static Ref<SceneObject> Copy(const SceneObject& original, Ref<SceneObject> parent, std::optional<Pose> pose);
    static void BuildScene(const ContentValue& value, int scene);

    /// A copy's tree, built and read, in no scene and with no hook run.
    struct Tree {
        std::shared_ptr<SceneObject> copy;
        /// Whether a reference was followed among the scene's roots, which can change before the copy is placed.
        bool readsScene = false;
    };
    static Tree MakeTree(const SceneObject& original);

    // For Node.
    void AwaitLoaded(Object& object, const ContentValue& value) { _loaded.push_back({&object, &value}); }
    Object* Resolve(const Node& node, const std::type_info& wanted, Node::Test test);
    static const TypeInfo& FindClass(const ContentValue& name);
    static std::shared_ptr<Object> Create(const ContentValue& value, const TypeInfo& type);
    static const TypeInfo& ClassOf(const ContentValue& value, const std::type_info& fallback);

private:
    struct Pending {
        Ref<Object> object;
        const ContentValue* value;
        const TypeInfo* type = nullptr;
    };

    void ExpectTree();
    std::shared_ptr<SceneObject> CreateTree(std::string_view name, const ContentValue& value, SceneObject* parent,
                                            bool isTemplate);
    void CreateComponent(SceneObject& object, std::string_view key, const ContentValue& value);
    void ReadAttribute(SceneObject& object, const Node& attribute);
    void ReadAll();

    Object* ResolveOwnNode(const Node& node, std::string_view reference);
    SceneObject* ParentOf(const SceneObject& object) const;
    static Object* ResolveInlineAsset(const ContentValue& value, const std::type_info& wanted);
    static void ReadAsset(const std::shared_ptr<Object>& asset, const ContentValue& value, const TypeInfo& type);

    std::vector<Pending> _unread;
    std::vector<Pending> _loaded;
    /// The object whose component is being read.
    SceneObject* _current = nullptr;
    /// Of a copy: references that leave it are followed from where the original stands.
    const SceneObject* _original = nullptr;
    SceneObject* _copy = nullptr;
    bool _readsScene = false;
    int _objectCount = 0;
    int _depth = 0;
};

} // namespace engine
