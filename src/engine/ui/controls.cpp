/*
 * Turns clicks, typing and presses elsewhere into changes of the controls' state. `Selectable`
 * lets a click through to `Activate` only while the control is interactable, and each control
 * gives that its own meaning. Setters store the new value and refresh the display before they
 * raise an event, so handlers see the finished state. The input field and the dropdown listen for
 * outside presses only while they are being edited or open.
 */
#include "engine/ui/controls.h"

#include "engine/assets/content.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// A press that hits nothing counts as outside. Without an event system the subscription is empty
// and the callback does not run.
Subscription OnPressOutside(const Component& control, const Action& callback) {
    Ref<EventSystem> system = EventSystem::Current();
    auto test = [object = Ref(&control.GetSceneObject()), callback](const Ref<SceneObject>& hit) {
        if (!hit || !hit->IsChildOf(object))
            callback();
    };
    return system ? system->OnPressed.Add(&control, test) : Subscription();
}

} // namespace

bool Selectable::IsInteractable() const {
    // One enabled, locked group anywhere above is enough to lock the control.
    for (const RectTransform* rect = &GetRectTransform(); rect; rect = rect->ParentRect())
        if (const Ref<CanvasGroup>& group = rect->GetParts().group; group && group->IsEnabled())
            if (!group->IsInteractable())
                return false;
    return _interactable && IsActiveAndEnabled();
}

void Selectable::OnPointerClick(const PointerPtr&) {
    if (IsInteractable())
        Activate();
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    OnValueChanged.Raise(isOn);
}

void Toggle::ShowState() const {
    if (_checkmark)
        _checkmark->SetActive(_isOn);
}

void InputField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    // A text set during editing may be shorter: with the caret at 5, setting "hi" moves it to 2.
    if (_caret)
        _caret = std::min(*_caret, DecodeUtf8(_text).size());
    ShowText();
    OnValueChanged.Raise(_text);
}

void InputField::Activate() {
    // A further click during editing keeps the caret and the subscriptions as they are.
    if (_caret)
        return;
    _caret = DecodeUtf8(_text).size();
    _editing = {Service<Input>().OnText.Add(this, &InputField::Type),
                Service<Input>().OnKey.Add(this, &InputField::PressKey),
                OnPressOutside(*this, {this, &InputField::EndEdit})};
    ShowText();
}

void InputField::Type(const std::string& typed) {
    if (_caret)
        Replace(*_caret, 0, DecodeUtf8(typed));
}

void InputField::PressKey(Key key) {
    if (!_caret)
        return;
    // Positions count decoded letters, not bytes. `before` stays at 0 at the start, so Backspace
    // there removes nothing.
    const size_t caret = *_caret, length = DecodeUtf8(_text).size(), before = caret > 0 ? caret - 1 : 0;
    switch (key) {
    case Key::Backspace:
        return Replace(before, caret - before, {});
    case Key::Delete:
        return Replace(caret, 1, {});
    case Key::Left:
        // Moving the caret is a replacement of no letters at the new place.
        return Replace(before, 0, {});
    case Key::Right:
        return Replace(std::min(caret + 1, length), 0, {});
    case Key::Home:
        return Replace(0, 0, {});
    case Key::End:
        return Replace(length, 0, {});
    case Key::Enter:
    case Key::Escape:
        return EndEdit();
    }
}

void InputField::Replace(size_t start, size_t count, std::u32string_view inserted) {
    std::u32string letters = DecodeUtf8(_text).replace(start, count, inserted);
    // Too long an insertion is refused whole, not cut: at 199 letters of 200, typing two changes
    // nothing. Deleting is still possible in a text over the limit.
    if (!inserted.empty() && std::ssize(letters) > _characterLimit)
        return;
    _caret = start + inserted.size();
    SetText(EncodeUtf8(letters));
    // `SetText` returns early when only the caret moved, so the label is refreshed here.
    ShowText();
}

void InputField::EndEdit() {
    // Without a caret no editing is under way, so disabling an idle field raises no event.
    if (!std::exchange(_caret, std::nullopt))
        return;
    for (Subscription& subscription : _editing)
        subscription.Cancel();
    ShowText();
    OnEndEdit.Raise(_text);
}

// The bar that marks the caret goes into the label only, not into `_text`.
void InputField::ShowText() const {
    _label->SetText(_caret ? EncodeUtf8(DecodeUtf8(_text).insert(*_caret, U"|")) : _text);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The shown items carry indices into the old options, so they go first.
    Close();
    _options = std::move(options);
    // With no options the upper bound is -1 and the value becomes 0, for which `ShowCaption` shows
    // an empty text. No event is raised here.
    _value = std::max(0, std::min(_value, static_cast<int>(_options.size()) - 1));
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, value) == value)
        return;
    ShowCaption();
    OnValueChanged.Raise(value);
}

void Dropdown::Activate() {
    if (IsOpen())
        return Close();
    _list->SetActive(true);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Ref<Button> item = Instantiate(_item, _list);
        item->SetActive(true);
        item->GetComponentInChildren<Label>()->SetText(_options[index]);
        item->OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        _shownItems.push_back(item);
    }
    _pressElsewhere = OnPressOutside(*this, {this, &Dropdown::Close});
}

void Dropdown::Close() {
    // Also runs on a closed list, where there are no items to remove.
    _pressElsewhere.Cancel();
    for (const Ref<Button>& item : std::exchange(_shownItems, {})) {
        item->SetActive(false);
        item->GetSceneObject().Destroy();
    }
    _list->SetActive(false);
}

void Dropdown::ShowCaption() const {
    _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

} // namespace engine
