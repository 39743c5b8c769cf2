/*
 * Builds the table that links a property's name in a clip to the code that finds its holder, reads
 * it and writes it. The constructor fills in the built-in entries, and other code can append more
 * through Add. Find picks an entry by name, and its find function then yields the holder that the
 * entry's other functions take. Those cast the holder without a check, so it must come from the
 * same entry's find.
 */
#include "engine/animation/animated_property.h"

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

using Mode = AnimatedProperty::Mode;

// For properties of the scene object itself. It never gives null, so Find accepts such an entry
// for any object.
Object* FindItself(SceneObject& object) {
    return &object;
}

template <auto Get, auto Set, int Axis>
AnimatedProperty PoseAxis(std::string name, Mode mode) {
    return {std::move(name), mode, &FindItself,
            [](Object& holder) { return (static_cast<SceneObject&>(holder).*Get)()[Axis]; },
            [](Object& holder, float value) {
                auto& object = static_cast<SceneObject&>(holder);
                // The setter takes a whole vector, so the other axes are read first and written
                // back: setting axis 1 of (1, 2, 3) to 5 writes (1, 5, 3).
                Vector3 vector = (object.*Get)();
                vector[Axis] = value;
                (object.*Set)(vector);
            }};
}

template <float Material::* Field>
AnimatedProperty MaterialFloat(std::string name) {
    return {std::move(name), Mode::Replace, &AnimatedProperty::FindComponent<Drawable>,
            [](Object& holder) { return static_cast<const Drawable&>(holder).GetMaterial().*Field; },
            [](Object& holder, float value) { static_cast<Drawable&>(holder).GetMaterial().*Field = value; }};
}

} // namespace

AnimatedProperties::AnimatedProperties() {
    Add(PoseAxis<&Transform::Offset, &Transform::SetOffset, 0>("x", Mode::Add));
    Add(PoseAxis<&Transform::Offset, &Transform::SetOffset, 1>("y", Mode::Add));
    Add(PoseAxis<&Transform::Offset, &Transform::SetOffset, 2>("z", Mode::Add));
    Add({"rotation", Mode::Add, &FindItself,
         [](Object& holder) { return static_cast<SceneObject&>(holder).LocalEulerAngles().z; },
         [](Object& holder, float value) { static_cast<SceneObject&>(holder).SetLocalAngleZ(value); }});
    Add(PoseAxis<&Transform::LocalScale, &Transform::SetLocalScale, 0>("scaleX", Mode::Multiply));
    Add(PoseAxis<&Transform::LocalScale, &Transform::SetLocalScale, 1>("scaleY", Mode::Multiply));
    Add({"active", Mode::Step, &FindItself,
         [](Object& holder) { return static_cast<SceneObject&>(holder).IsActiveSelf() ? 1.0f : 0.0f; },
         [](Object& holder, float value) { static_cast<SceneObject&>(holder).SetActive(value != 0); }});

    AddColor<SpriteRenderer>();
    // This entry leaves get and set null, so a caller has to look at setName first. The renderer's
    // object name serves as the slot name, and without a Skeleton the call does nothing.
    Add({.name = "sprite",
         .mode = Mode::Step,
         .find = &AnimatedProperty::FindComponent<SpriteRenderer>,
         .setName = [](Object& holder, std::string_view variant) {
             auto& slot = static_cast<SpriteRenderer&>(holder);
             if (const Ref<Skeleton> skeleton = slot.GetComponentInParent<Skeleton>())
                 skeleton->SetSlotVariant(slot.Name(), variant);
         }});
    Add(MaterialFloat<&Material::emissionIntensity>("emissionIntensity"));
    Add(MaterialFloat<&Material::fillPhase>("fillPhase"));
    Add(MaterialFloat<&Material::arc>("arc"));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view name, SceneObject* object) const {
    // Order of registration decides between entries of one name. An object without a
    // SpriteRenderer passes over the "alpha" added by the constructor and gets a later one that it
    // does have. The pointer stays valid when more are added, as a deque does not move its
    // elements when it grows at the end.
    for (const AnimatedProperty& property : _properties)
        if (property.name == name && (!object || property.find(*object)))
            return &property;
    return nullptr;
}

} // namespace engine
