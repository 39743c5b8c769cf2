// Components that pass a UI element's touches on by key.
#pragma once

#include "engine/ui/controls.h"
#include "framework/runtime/events_manager.h"

namespace framework {

/// Sends a key of the event bus when a button is clicked.
class ButtonClickListener : public Component {
    void WhenEnabled() override {
        _button->OnClick.Add(this, [this] { EventsManager::Instance()->Send(_key); });
    }
    void WhenDisabled() override { UnsubscribeAll(); }

    std::string _key;
    Required<Button> _button;

    BOOST_DESCRIBE_CLASS(ButtonClickListener, (Component), (), (), (_key, _button))
};

/// Reports the presses and releases on its element to whoever listens for its keys.
class ButtonPointerListener : public Component, public IPointerHandler {
public:
    /// Which source owns the press; the other is ignored until the last pointer is up.
    enum class CurrentControlType { None, Ui, Input };

    static inline AppStatic<Event<std::string, Ref<ButtonPointerListener>>> OnDown, OnUp;

    /// The pointer being pressed or released; set only during the two events.
    const PointerPtr& ProcessPointer() const { return _processPointer; }
    int PointersCounts() const { return static_cast<int>(_pointers.size()); }
    PointerPtr LastPointer() const { return _pointers.empty() ? nullptr : _pointers.back(); }
    bool IsDragging() const { return _currentControlType != CurrentControlType::None; }

    void OnPointerDown(const PointerPtr& pointer) override { ProcessPointerDown(pointer, CurrentControlType::Ui); }
    void OnPointerUp(const PointerPtr& pointer) override { ProcessPointerUp(pointer, CurrentControlType::Ui); }

    void ProcessPointerDown(const PointerPtr& pointer, CurrentControlType controlType);
    void ProcessPointerUp(const PointerPtr& pointer, CurrentControlType controlType);
    /// Lets go of all pointers, and reports the last.
    void ForcePointerUp();
    void FinishPointerUp(PointerPtr pointer);

private:
    /// A disabled listener would miss the releases.
    void WhenDisabled() override { ForcePointerUp(); }

    std::string _downKey, _upKey;
    std::vector<PointerPtr> _pointers;
    PointerPtr _processPointer;
    CurrentControlType _currentControlType = CurrentControlType::None;

    BOOST_DESCRIBE_CLASS(ButtonPointerListener, (Component), (), (), (_downKey, _upKey))
};

} // namespace framework
