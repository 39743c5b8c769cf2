// References to content that is loaded only when it is needed.
#pragma once

#include <any>

#include "framework/framework.h"

namespace framework {

class AssetLinkBase {
public:
    /// After each load that this link performed, whether or not it found anything.
    Event<> OnLoaded;

    virtual ~AssetLinkBase() = default;

    virtual bool IsEmpty() const { return false; }
    bool IsLoaded() const { return static_cast<bool>(_loadedAsset); }
    /// Loads on demand.
    const Ref<Object>& LoadedAsset();
    /// A component of the linked template; empty for any other asset.
    template <class T>
    Ref<T> GetLoadedAssetAs() {
        Ref<SceneObject> root = LoadedAsset().As<SceneObject>();
        return root ? root->GetComponent<T>() : Ref<T>();
    }

    void Load();
    /// These end on the next frame, or at once when the asset is there already or the link leads nowhere.
    Task LoadAsync(Action callback);
    Task LoadAsyncTask() { return LoadAsync({}); }

    /// Lets go of an asset, but not of a template. The engine keeps content until the application ends.
    void Unload();
    void Dispose() { Unload(); }

private:
    virtual bool CanLoad() const = 0;
    virtual Ref<Object> LoadAsset() const = 0;
    static Task LoadLater(Ref<Object> lifetime, AssetLinkBase* link, Action callback);

    /// Ends a pending load when the link is freed.
    Object _lifetime;
    Ref<Object> _loadedAsset;
};

/// Holds a GUID, which the "guids" table turns into a path. Content states the path, and loading looks the GUID up.
class ResourceAssetLink final : public AssetLinkBase {
public:
    static constexpr std::string_view ResourceFolder = "Resources/";

    std::string AssetGuid;

    bool IsEmpty() const override { return AssetGuid.empty(); }
    std::string FullPath() const;
    /// The content path; empty for a link that leads outside the resources.
    std::string ResourcePath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    /// The file's name, without the extension.
    std::string Name() const;
    const std::type_info& AssetType() const;

private:
    bool CanLoad() const override { return IsResource(); }
    Ref<Object> LoadAsset() const override { return Service<Content>().Load(ResourcePath()); }
};

void Read(const Node& node, ResourceAssetLink& link);

struct AddressableLoadInfo {
    std::any Result;
    bool IsDuplicateTransaction = false;
};

} // namespace framework
