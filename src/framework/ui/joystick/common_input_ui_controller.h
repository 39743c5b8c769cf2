// Turns the touches that an input reader follows into the direction and length that a joystick shows.
#pragma once

#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/joystick/common_input_ui_element.h"

namespace framework {

/// Follows its reader from Show to Hide: a press shows the joystick, a release centres its stick.
class CommonInputUiControllerBase : public Component, public IScreenComponent {
public:
    /// Takes the joystick's screen position once its layout has been rebuilt, since a screen may be created before
    /// its first layout pass.
    void Create() override;
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& /*info*/) override {}
    void Show() override;
    void Hide() override;

    virtual bool IsInputPressed() const { return _isInputPressed; }
    virtual void SetInputPressed(bool isPressed);
    virtual bool CanShow() const { return true; }
    /// Only while pressed.
    void TryRefreshDirection();

    Vector2 ControllerPosition() const { return _controllerPosition; }
    const Ref<CommonInputUiElementBase>& InputUiElement() const { return _inputUiElement; }

protected:
    virtual void RefreshDirection() {}
    virtual void InputReaderBaseOnOnDrag(NewInputInfo /*info*/) {}
    virtual void ReaderOnOnPointerUpEvent();
    virtual void ReaderOnOnPointerDownEvent(Vector2 sourcePosition);

    Required<CommonInputUiElementBase> _inputUiElement;
    Required<CommonInputReader> _inputReader;
    /// In screen pixels.
    Vector2 _controllerPosition;

private:
    void Unsubscribe();

    bool _isInputPressed = false;

    BOOST_DESCRIBE_CLASS(CommonInputUiControllerBase, (Component), (), (), (_inputUiElement, _inputReader))
};

/// Stays in place. The direction is measured from the joystick's screen position taken at Create, or is the drag's
/// whole offset.
class CommonInputUiControllerFixed : public CommonInputUiControllerBase {
public:
    enum class DirectionCalculateType { None, InputOffset, OffsetFromThis };
    BOOST_DESCRIBE_NESTED_ENUM(DirectionCalculateType, None, InputOffset, OffsetFromThis)

    void Show() override;

protected:
    void RefreshDirection() override;
    void InputReaderBaseOnOnDrag(NewInputInfo info) override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;

private:
    DirectionCalculateType _directionType = DirectionCalculateType::OffsetFromThis;
    Vector2 _currentDirection;

    BOOST_DESCRIBE_CLASS(CommonInputUiControllerFixed, (CommonInputUiControllerBase), (), (), (_directionType))
};

/// Jumps under the finger at each press, and may hide while untouched.
class CommonInputUiControllerFloating : public CommonInputUiControllerBase {
public:
    bool CanShow() const override { return IsInputPressed() || !_shouldHide; }

protected:
    void RefreshDirection() override { _inputUiElement->SetDirection(_inputDirection, _inputMagnitude); }
    void InputReaderBaseOnOnDrag(NewInputInfo info) override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;

private:
    bool _shouldHide = false;
    Vector2 _inputDirection;
    float _inputMagnitude = 0;

    BOOST_DESCRIBE_CLASS(CommonInputUiControllerFloating, (CommonInputUiControllerBase), (), (), (_shouldHide))
};

/// Floats to the finger, and goes back home when released.
class CommonInputUiControllerFloatingFixed : public CommonInputUiControllerFloating {
public:
    void Create() override;
    void SetInputPressed(bool isPressed) override;

private:
    /// The anchored position at Create.
    Vector2 _startPosition;

    BOOST_DESCRIBE_CLASS(CommonInputUiControllerFloatingFixed, (CommonInputUiControllerFloating), (), (), ())
};

} // namespace framework
