// Brings touches to the UI. Each kind of event goes to the enabled handlers on the nearest object that has any, from
// the graphic that was hit upwards.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The release and the click go to the object that got the press.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerPtr& /*pointer*/) {}
    virtual void OnPointerUp(const PointerPtr& /*pointer*/) {}
    /// After the release, if that was over the same object.
    virtual void OnPointerClick(const PointerPtr& /*pointer*/) {}
};

/// A drag by another object than the pressed one ends the press, without a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, before it is known whether a drag follows: the moment to stop what a drag would take over.
    virtual void OnInitializePotentialDrag(const PointerPtr& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerPtr& /*pointer*/) {}
    virtual void OnDrag(const PointerPtr& /*pointer*/) {}
    /// After the release and the click.
    virtual void OnEndDrag(const PointerPtr& /*pointer*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vector2 notches) = 0;
};

/// The UI hears touches while one of these is enabled; of several, the newest serves. Disabling it releases what is
/// pressed.
class EventSystem : public Component {
public:
    /// Raised for every press, with the object that was hit, if any.
    Event<Ref<SceneObject>> OnPressed;

    static Ref<EventSystem> Current();
    /// The graphic that a touch there would land on.
    static Ref<Graphic> Raycast(Vector2 screen);
    /// Whether the primary pointer is on such a graphic.
    static bool IsPointerOverUi();

private:
    struct Press {
        PointerPtr pointer;
        Ref<SceneObject> pressed, dragged;
        bool isDragging = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void BeginPress(const PointerPtr& pointer);
    void MovePress(const PointerPtr& pointer);
    void EndPress(const PointerPtr& pointer);
    void Scroll(Vector2 notches);

    std::vector<Press> _presses;

    BOOST_DESCRIBE_CLASS(EventSystem, (Component), (), (), ())
};

} // namespace engine
