/*
 * Registers the classes of the fever, timing, wheel, stats and experience examples in one call.
 * The wheel's configuration and slice are classes of their own, so they are listed beside the
 * wheel and its screen.
 */
#include "examples/meta/meta_types.h"

#include "engine/assets/type_registry.h"
#include "examples/meta/experience_example_screen.h"
#include "examples/meta/fever_example_screen.h"
#include "examples/meta/fortune_wheel_example.h"
#include "examples/meta/stats_example_screen.h"
#include "examples/meta/timing_example_screen.h"

namespace examples {

void RegisterMetaExampleTypes(TypeRegistry& types) {
    types.Add<FeverExampleScreen, TimingExampleScreen, PrizeWheelConfiguration, PrizeWheelSlice, PrizeWheel,
              WheelExampleScreen, StatsExampleScreen, ExperienceExampleScreen>();
}

} // namespace examples
