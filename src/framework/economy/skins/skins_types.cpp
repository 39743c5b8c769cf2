/*
 * Adds the skin classes to the caller's registry: the config asset, the example reward, the skin
 * info classes, and the controllers and visual parts for characters. RegisterFrameworkTypes calls
 * it along with the other groups, passing the same registry.
 */
#include "framework/economy/skins/skins_types.h"

#include "engine/assets/type_registry.h"
#include "framework/economy/skins/character_mesh_skin_controllers.h"
#include "framework/economy/skins/example_skin.h"
#include "framework/economy/skins/skin_visual_parts.h"

namespace framework {

void RegisterSkinTypes(TypeRegistry& types) {
    types.Add<SkinsResourcesConfig, ExampleSkinReward, SkinInfo, RendererSkinInfo, ObjectSkinInfo>();
    types.Add<CharacterSkinControllerBase, CharacterSkinControllerImplementationBase, CharacterObjectsSkinController>();
    types.Add<CommonVisualPartSkinController, CommonSkinVisualPart, CommonSkinVisualPartParticleImpl>();
    types.Add<CharacterSkinController, CharacterMeshRendererSkinController>();
}

} // namespace framework
