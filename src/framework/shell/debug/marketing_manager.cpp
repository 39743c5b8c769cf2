/*
 * Runs the debug menu: the button opens the panel, the panel's close button brings the button
 * back, and entries are given their rows. Clicks travel from the two elements as events to the
 * manager, which shows one and hides the other.
 */
#include "framework/shell/debug/marketing_manager.h"

namespace framework {

void MarketingMenuElement::OnDrag(const PointerPtr& pointer) {
    _rectTransform->GetSceneObject().SetPosition(_canvas->ScreenToWorld(pointer->position));
}

void MarketingMenuElement::WhenEnabled() {
    // WhenDisabled removes this again, so that switching the element off and on does not make one
    // click count twice.
    _button->OnClick.Add(this, [this] { OnClicked.Raise(); });
}

void MarketingSettingsElement::WhenEnabled() {
    _closeButton->OnClick.Add(this, [this] { OnClose.Raise(); });
}

void MarketingManager::Initialize() {
    // The menu starts with the panel closed.
    SwitchSettingsActivity(false);
    _marketingSettingsElement->OnClose.Add(this, [this] { SwitchSettingsActivity(false); });
    _marketingMenuElement->OnClicked.Add(this, [this] { SwitchSettingsActivity(true); });
}

void MarketingManager::SwitchSettingsActivity(bool isActive) {
    _marketingSettingsElement->SwitchActivity(isActive);
    _marketingMenuElement->SwitchActivity(!isActive);
}

void MarketingManager::AddElement(std::shared_ptr<ElementBase> element) {
    const Ref<UiElementBase> original = _uiElementsContainer->ElementByType(element->GetFeatureType());
    if (!original)
        return LogError("The debug menu has no kind of row for \"{}\"", element->GetLabel());
    const Ref<UiElementBase> widget = Instantiate(original, _elementsRoot);
    widget->GetSceneObject().SetName(element->GetLabel());
    // A toggle's callback runs inside this call, before the entry is in the list.
    element->SetUiElementBase(widget);
    // Keeps the entry alive for as long as its row may call it.
    _elements.push_back(std::move(element));
}

void MarketingManager::RemoveElement(const std::shared_ptr<ElementBase>& element) {
    // An entry that was never added, or was already removed, is ignored; a listed one always has
    // been given a row.
    if (std::erase(_elements, element) > 0)
        element->GetUiElementBase()->GetSceneObject().Destroy();
}

} // namespace framework
