#pragma once

#include "framework/runtime/main_game_mono_behavour.h"
#include "framework/scene_kit/input/button_listeners.h"

namespace framework {

/// One sample of a drag, in screen pixels.
struct NewInputInfo {
    Vector2 MousePosition;
    /// From the smoothed position, which lags behind the pointer: the direction, and the whole way.
    Vector2 FrameDelta, RealDelta;
    /// From where the press began.
    Vector2 Direction, FullOffset;
    float Magnitude = 0;

    std::string ToString() const;
};

/// Follows the first pointer laid on a pointer listener that has its keys.
class CommonInputReader : public Component, public IFullInititable {
public:
    Event<Vector2> OnPointerDownEvent;
    Event<NewInputInfo> OnDrag;
    Event<> OnPointerUpEvent;

    /// Takes up again a press that Dispose cut off, if the finger is still down.
    void Initialize() override;
    void Dispose() override;

    bool IsDrag() const { return _currentState.IsDrag; }
    bool IsPressed() const { return IsDrag(); }
    Vector2 PointerPosition() const { return IsDrag() ? _currentState.PointerData->position : Vector2(); }

    /// Ends the drag, if there is one.
    void OnPointerUp();
    void TryUpdate();
    void InstanceOnUpdateEvent() { TryUpdate(); }

private:
    /// A drag is followed exactly while PointerData is set.
    class InputReaderState {
    public:
        /// Smoothed, in screen pixels.
        Vector2 PrevPointerPosition;
        /// Where the followed pointer was when it began to be followed.
        Vector2 SourceInputPosition;
        bool IsDrag = false;
        /// Only carried along.
        Vector2 PrevDirection;
        PointerPtr PointerData;

        void CopyDataFrom(const InputReaderState& otherState) { *this = otherState; }
    };

    void HearDown(const std::string& key, const Ref<ButtonPointerListener>& listener);
    void HearUp(const std::string& key, const Ref<ButtonPointerListener>& listener);
    void Follow(const PointerPtr& pointer);

    std::string _downEventKey, _upEventKey;
    /// The share of the way to the pointer that the smoothed position covers in a second.
    float _coefficientOfConvergence = 0.625f;
    bool _shouldCalculateDragging = true;
    /// Lets the release of any finger end the drag; otherwise the next finger takes over.
    bool _useOnlyOneTap = true;
    EngineUpdateType _updateType = EngineUpdateType::Fixed;
    bool _isInitialized = false;
    InputReaderState _currentState, _savedState;

    BOOST_DESCRIBE_CLASS(CommonInputReader, (Component), (), (),
                         (_downEventKey, _upEventKey, _coefficientOfConvergence, _shouldCalculateDragging,
                          _useOnlyOneTap, _updateType))
};

} // namespace framework
