/*
 * Registers the loader that turns a .txt file's text into a TextAsset.
 */
#include "engine/assets/asset_types.h"

#include "engine/assets/text_asset.h"
#include "engine/assets/type_registry.h"

namespace engine {

void RegisterAssetTypes(TypeRegistry& types) {
    // The path goes unused, as Content::Publish sets the asset's name and path afterwards.
    types.AddLoader(".txt",
                    [](const std::string&, const std::string& text) { return std::make_shared<TextAsset>(text); });
}

} // namespace engine
