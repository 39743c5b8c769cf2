// What nearly every class built on the engine needs. Pictures, UI, sound, tweens and the platform are included by name.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/class_ref.h"
#include "engine/assets/content.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/context.h"
#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
