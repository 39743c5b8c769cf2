/*
 * Enters the widgets that screens are built from into the type registry, in one call grouped by
 * kind. Components and the assets that configure them go in alike, as VectorDynamicsSettings does
 * beside DynamicScaleComponent. A new widget joins by being added to a list here, with its header
 * included so that the class is complete.
 */
#include "framework/ui/widgets/basic_widget_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/delayed_show_ui_element.h"
#include "framework/ui/widgets/image_universal.h"
#include "framework/ui/widgets/input_field_universal.h"
#include "framework/ui/widgets/ping_pong_ui_element.h"
#include "framework/ui/widgets/pointer_components.h"
#include "framework/ui/widgets/progress_elements.h"
#include "framework/ui/widgets/screen_fitting.h"
#include "framework/ui/widgets/sound_buttons.h"
#include "framework/ui/widgets/switchable_elements.h"

namespace framework {

void RegisterBasicWidgetTypes(TypeRegistry& types) {
    types.Add<ButtonBase, ImpactButton, ImpactScriptableButton, OpenUrlButton, TapticButton>();
    // These two go in under a name given as text rather than through the plain list, so renaming a
    // class would leave that text as it is.
    types.AddAs<MusicSoundButton>("MusicSoundButton");
    types.AddAs<SfxSoundButton>("SfxSoundButton");
    // The listening bases of the two components are not listed, and DynamicVectorInfo has no entry
    // of its own: it is reached as a field of VectorDynamicsSettings.
    types.Add<ButtonListener, HoldButtonComponent, VectorDynamicsSettings, DynamicScaleComponent>();
    types.Add<TextUniversal, MaterialAsset, AutoSizeText, ImageUniversal, InputFieldUniversal, PlayerNameSaver>();
    types.Add<CustomContentSizeFitter, CustomGridLayoutGroup>();
    types.Add<AspectRatioAdjustableUiComponent, ScaleAspectRatioAdjustableImpl, AutoResizeRectUiController, ImageScaler,
              CoverImageScaler, ScreenSizeImageScaler>();
    types.Add<PingPongUiElement, DelayedShowUiElement>();
    types.Add<AnimatedNumberInfoUiElement, OnLevelAnimatedNumberInfoUiElement>();
    types.Add<SwitchableUiAnimator, SwitchableUiBehaviourElement, SwitchableUiButtonElement,
              SwitchableUiCanvasGroupElement, SwitchableUiDynamicElement, SwitchableUiDynamicScaleButtonElement,
              SwitchableUiGoElement, SwitchableUiGroupElement, SwitchableUiImageElement,
              SwitchableUiImpactButtonElement, SwitchableUiImpactScriptableButtonElement, SwitchableUiTextElement>();
    types.Add<SwitchableUiImage, SwitchableUiButton>();
    types.Add<ColorProgressUiElement, GroupProgressUiElement, ImageProgressUiElement, TextProgressUiElement>();
}

} // namespace framework
