// The properties that a clip can key, by name.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct AnimatedProperty {
    /// How a keyed value meets the setup value. `Step` replaces it, and is never blended.
    enum class Mode : std::uint8_t { Add, Multiply, Replace, Step };

    /// A property that is on a component of class T.
    template <class T>
    static Object* FindComponent(SceneObject& object) {
        return object.GetComponent<T>().Get();
    }

    std::string name;
    Mode mode = Mode::Replace;
    /// What holds the property on that object, or null. It is what `get` and `set` receive.
    Object* (*find)(SceneObject&) = nullptr;
    float (*get)(Object&) = nullptr;
    void (*set)(Object&, float) = nullptr;
    /// In place of `get` and `set`, for a `Step` property that is keyed with names. The setup value is the empty name.
    void (*setName)(Object&, std::string_view) = nullptr;
};

/// Starts with the properties of scene objects, sprites and materials. Reached as `Service<AnimatedProperties>()`.
class AnimatedProperties {
public:
    AnimatedProperties();

    /// Several classes may offer one name, as they do "alpha".
    void Add(AnimatedProperty property) { _properties.push_back(std::move(property)); }

    /// "red", "green", "blue" and "alpha" of a component with GetColor and SetColor.
    template <class T>
    void AddColor() {
        AddChannel<T, &Color::r>("red", AnimatedProperty::Mode::Replace);
        AddChannel<T, &Color::g>("green", AnimatedProperty::Mode::Replace);
        AddChannel<T, &Color::b>("blue", AnimatedProperty::Mode::Replace);
        AddChannel<T, &Color::a>("alpha", AnimatedProperty::Mode::Multiply);
    }

    /// The first of that name, or null; with an `object`, the first that the object has.
    const AnimatedProperty* Find(std::string_view name, SceneObject* object = nullptr) const;

private:
    template <class T, float Color::* Channel>
    void AddChannel(std::string name, AnimatedProperty::Mode mode) {
        Add({std::move(name), mode, &AnimatedProperty::FindComponent<T>,
             [](Object& holder) { return static_cast<T&>(holder).GetColor().*Channel; },
             [](Object& holder, float value) {
                 Color color = static_cast<T&>(holder).GetColor();
                 color.*Channel = value;
                 static_cast<T&>(holder).SetColor(color);
             }});
    }

    std::deque<AnimatedProperty> _properties;
};

} // namespace engine
