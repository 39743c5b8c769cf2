// The mouse, the touch screen and the keyboard, as the frame sees them. Positions are screen pixels from the
// bottom-left corner.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/window_event.h"

namespace engine {

/// One press of a finger or of the mouse's primary button. The record is live: keep it, and it follows the pointer
/// until the release.
struct Pointer {
    int id = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// The last move.
    Vector2 delta;
    bool isPressed = true;
    /// Released because the window lost the focus, not by the player: it should click nothing.
    bool isCanceled = false;
};

using PointerPtr = std::shared_ptr<const Pointer>;

/// Reached as `Service<Input>()`. Its events are raised in the input phase, in the order in which things happened.
/// A release waits a frame when its pointer has only just been pressed or moved, so that code which polls the record
/// sees the shortest tap, and where a drag ended.
class Input {
public:
    Event<PointerPtr> OnPointerDown;
    /// Only while it is pressed.
    Event<PointerPtr> OnPointerMove;
    Event<PointerPtr> OnPointerUp;
    /// Notches, over MousePosition.
    Event<Vector2> OnWheel;
    Event<std::string> OnText;
    Event<Key> OnKey;

    Input();

    /// Those held, oldest first.
    std::vector<PointerPtr> Pointers() const { return {_pointers.begin(), _pointers.end()}; }

    // The primary button: the mouse's, or the first finger that was laid down.
    bool IsButtonHeld() const { return _primary != nullptr; }
    bool WentDownThisFrame() const { return _wentDown; }
    bool WentUpThisFrame() const { return _wentUp; }
    /// Where the primary pointer is, or last was.
    Vector2 MousePosition() const { return _mousePosition; }

    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
    /// When it is off, a press made while another is held is ignored up to its release.
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }

    // These queue what happened for the next input phase; the window and injected touches both come this way.
    void Press(Vector2 position, int id = 0);
    void Move(Vector2 position, int id = 0);
    void Release(int id = 0);
    void Scroll(Vector2 notches);
    void Type(std::string text);
    void PressKey(Key key);
    /// Releases every pointer as cancelled.
    void CancelPointers();

private:
    struct Cancellation {};
    using Pending = std::variant<PointerAction, WheelAction, TextAction, Key, Cancellation>;

    void Update();
    bool MustWait(const Pending& pending) const;
    void Apply(const PointerAction& action);
    void Apply(const WheelAction& action) { OnWheel.Raise(action.delta); }
    void Apply(const TextAction& action) { OnText.Raise(action.text); }
    void Apply(Key key) { OnKey.Raise(key); }
    void Apply(Cancellation);
    void BeginPress(int id, Vector2 position);
    void MovePointer(int id, Vector2 position);
    void EndPress(std::shared_ptr<Pointer> pointer);
    std::shared_ptr<Pointer> Find(int id) const;

    std::deque<Pending> _pending;
    std::vector<std::shared_ptr<Pointer>> _pointers;
    std::vector<int> _changedThisFrame;
    PointerPtr _primary;
    Vector2 _mousePosition;
    bool _wentDown = false;
    bool _wentUp = false;
    bool _isMultiTouchEnabled = true;
};

} // namespace engine
