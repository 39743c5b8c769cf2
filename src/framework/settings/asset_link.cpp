/*
 * Loads linked content on first demand and keeps it. Load alone fills the cached asset, whether it
 * is called directly, through LoadedAsset or after the wait in LoadAsync. For resource links, Read
 * turns a written path into a GUID, and FullPath turns that back into a path.
 */
#include "framework/settings/asset_link.h"

#include "framework/settings/guid_utils.h"

namespace framework {

const Ref<Object>& AssetLinkBase::LoadedAsset() {
    Load();
    return _loadedAsset;
}

void AssetLinkBase::Load() {
    if (IsLoaded())
        return;
    if (CanLoad())
        _loadedAsset = LoadAsset();
    // Raised even when nothing was found. The link then still counts as not loaded, so the next
    // call tries and raises again.
    OnLoaded.Raise();
}

Task AssetLinkBase::LoadAsync(Action callback) {
    return LoadLater(&_lifetime, this, std::move(callback));
}

Task AssetLinkBase::LoadLater(Ref<Object> /*lifetime*/, AssetLinkBase* link, Action callback) {
    if (!link->IsLoaded() && link->CanLoad())
        co_await NextFrame();
    // If the asset arrived during the wait, this returns without raising OnLoaded a second time.
    // The callback runs afterwards and so can use the asset.
    link->Load();
    callback();
}

void AssetLinkBase::Unload() {
    if (!_loadedAsset.Is<SceneObject>())
        _loadedAsset = nullptr;
}

std::string ResourceAssetLink::FullPath() const {
    return GuidUtils::GuidToAssetPath(AssetGuid);
}

std::string ResourceAssetLink::ResourcePath() const {
    const std::string path = FullPath();
    const size_t folder = path.find(ResourceFolder);
    // For example, "Resources/Ui/Shop.prefab" becomes "Ui/Shop".
    return folder == path.npos ? "" : PathUtils::RemovePathExtension(path.substr(folder + ResourceFolder.size()));
}

std::string ResourceAssetLink::Name() const {
    const std::string path = PathUtils::RemovePathExtension(FullPath());
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

const std::type_info& ResourceAssetLink::AssetType() const {
    return FullPath().find(".prefab") != std::string::npos ? typeid(SceneObject) : typeid(Asset);
}

void Read(const Node& node, ResourceAssetLink& link) {
    link.AssetGuid.clear();
    if (node.IsNull())
        return;
    // The closing dot makes the match end at the extension: "Ui/Shop" finds
    // "Resources/Ui/Shop.prefab" but not "Resources/Ui/ShopItem.prefab".
    const std::string start = fmt::format("{}{}.", ResourceAssetLink::ResourceFolder, node.AsString());
    for (const auto& [guid, path] : GuidUtils::GuidMap())
        if (path.starts_with(start))
            link.AssetGuid = guid;
    if (link.IsEmpty())
        node.Fail(
            fmt::format("\"{}\" is not in the guids table, which the build makes of all content", node.AsString()));
}

} // namespace framework
