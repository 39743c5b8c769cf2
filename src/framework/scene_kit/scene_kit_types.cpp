/*
 * Enters the scene kit's components and other described types in the type registry, in one call
 * with a group of types to each line. It keeps no state of its own and only needs the registry
 * passed in.
 */
#include "framework/scene_kit/scene_kit_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/scene_kit/animator_utills.h"
#include "framework/scene_kit/build_objects_linker.h"
#include "framework/scene_kit/culling/culling_groups.h"
#include "framework/scene_kit/feedback/animation_event_handlers.h"
#include "framework/scene_kit/game_object_lifetime.h"
#include "framework/scene_kit/input/clickable_implementations.h"
#include "framework/scene_kit/input/common_clickable_game_element.h"
#include "framework/scene_kit/input/common_clickable_game_elements_controller.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/scene_kit/movers.h"
#include "framework/scene_kit/notify_me_when_disabled_script.h"
#include "framework/scene_kit/physics/breakable_object.h"
#include "framework/scene_kit/physics/dynamic_trigger.h"
#include "framework/scene_kit/physics/one_entity_breakable_object.h"
#include "framework/scene_kit/physics/rigidbody_clamper.h"
#include "framework/scene_kit/rendering/material_cloner.h"
#include "framework/scene_kit/rendering/ragdoll_skeleton_converter.h"
#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"
#include "framework/scene_kit/resetable_elements.h"
#include "framework/scene_kit/sorting_order.h"

namespace framework {

// The signature must stay the same as the header's, where the registry is written as
// engine::TypeRegistry; a different one would define a separate overload and leave the declared
// function without a body.
void RegisterSceneKitTypes(TypeRegistry& types) {
    types.Add<StateMachineCustomBehaviour, StateAnimatorListener>();
    types.Add<AttachedGameObject, LookAtCameraObject, RotatableGameObject, AutoRotationComponent,
              TransformInterpolator>();
    // ImageColorResetableElement and ScaleResetableElement are entered, but their parents
    // ResetableElementBase and ColorResetableElement are not: both are abstract, so no object of
    // them can be made.
    types.Add<DontDestroyGameObject, AutoDestroyGameObject, NotifyMeWhenDisabledScript, SortingOrder,
              BuildObjectsLinker, ImageColorResetableElement, ScaleResetableElement>();
    types.Add<ScriptableImpactInfo, ParticleContainer, EffectSpawner, ScriptableEffectSpawner, Effect,
              CompleteParticles>();
    types.Add<AnimationEffectEventHandler, AnimationSoundsEventHandler, AnimationKeysEventHandler,
              AnimationGroupEventHandler>();
    types.Add<ButtonClickListener, ButtonPointerListener, CommonInputReader, CommonClickableGameElement,
              CommonClickableGameElementImplementation>();
    types.Add<CommonClickableGameElementClickImplementation, CommonClickableGameElementDragImplementation,
              CommonClickableGameElementsController>();
    // These work together: OneEntityBreakableObject listens to a CommonCollisionEntity and hands
    // its pushes on to BreakableObjects::BreakableObject. ClampInfo has no entry of its own, being
    // a plain struct that RigidbodyClamper holds by value.
    types.Add<BreakableObjects::BreakableObject, OneEntityBreakableObject, CommonCollisionEntity, RigidbodyClamper,
              DynamicTrigger>();
    types.Add<CullingEntity, GoCullingEntity, RendererCullingEntity, DynamicCustomCullingGroup,
              StaticCustomCullingGroup>();
    // Only the component is entered; HierarchyOf from the same header is a free function and needs
    // no entry.
    types.Add<RagdollSkeletonConverter>();
    // SkinnedMeshRendererUtils is likewise absent, as it is a namespace of functions rather than a
    // type.
    types.Add<MaterialCloner, SkinnedMeshRendererFixer>();
}

} // namespace framework
