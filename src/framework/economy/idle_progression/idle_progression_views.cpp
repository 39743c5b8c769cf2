/*
 * Draws the cards of a screen and sends presses back to their models. The panel's Initialize takes
 * the manager from the show info, makes the views once, pairs each with a model and redraws them
 * on refresh events until Hide. A press raises the model's buy event, and the model's success
 * event comes back to the view to spawn its effect. A view needs SetModel before Setup, and Setup
 * before UpdateCard, because Setup caches which optional parts are there.
 */
#include "framework/economy/idle_progression/idle_progression_views.h"

#include "engine/assets/content.h"
#include "engine/ui/layout.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/switchable_elements.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

void IdleProgressionUiElement::Setup() {
    if (_iconSwitcher)
        _iconSwitcher->SetupCustomSprites(_model->Icon, _model->DisabledIcon);
    if (_backgroundSwitcher)
        _backgroundSwitcher->SetupCustomSprites(_model->BackgroundIcon, _model->DisabledBackgroundIcon);
    _headerText->SetText(_model->Header);
    // Removing first keeps one handler per view however often Setup runs. The panel runs it on
    // each Initialize, and a doubled handler would ask to buy twice per press.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &IdleProgressionUiElement::ClickButton);
    _hasEffect = static_cast<bool>(_upgradeEffect);
    _hasValueText = static_cast<bool>(_valueText);
    if (_hasEffect)
        _upgradeEffect->Info.SourceEffect = _model->UpgradeEffect;
    _model->SuccessUpgradeEvent.RemoveAll(this);
    _model->SuccessUpgradeEvent.Add(this, &IdleProgressionUiElement::SpawnEffect);
    _model->SetUiElement(this);
    _componentCaller.Show();
}

void IdleProgressionUiElement::SpawnEffect() {
    if (_hasEffect)
        _upgradeEffect->Spawn();
}

// Ends the subscriptions but keeps the model, so TryGetElement still finds the view and a later
// Setup can attach it again.
void IdleProgressionUiElement::Clear() {
    if (_model)
        _model->SuccessUpgradeEvent.RemoveAll(this);
    _button->OnClick.RemoveAll(this);
    _componentCaller.Hide();
}

void IdleProgressionUiElement::ClickButton() {
    if (_model && !_model->TryBuyEvent.IsEmpty())
        _model->TryBuyEvent.Raise(_model);
}

void IdleProgressionUiElement::UpdateCard() {
    if (!_model)
        return;
    _levelInfoText->SetText(_model->LevelTextFormat, FormatArgs{_model->LevelTextValue});
    if (_hasValueText)
        _valueText->SetText(_model->ValueTextFormat, FormatArgs{_model->ValueTextValue});
    for (const Required<TextUniversal>& text : _priceTexts)
        text->SetText(_model->PriceText);
    // The switchers are optional, so a template may leave them out. Note the sense of the locked
    // switcher: it is sent true when the card is not locked.
    auto set = [](const Ref<SwitchableUiElementBase>& switcher, bool isOn) {
        if (switcher)
            switcher->SwitchActivity(isOn);
    };
    switch (_model->State) {
    case IdleProgressionCardState::Unlocked:
        set(_adSwitcher, false), set(_lockedSwitcher, true), set(_maxSwitcher, false);
        break;
    case IdleProgressionCardState::Locked:
    case IdleProgressionCardState::LockedWithoutAdSpending:
        set(_adSwitcher, false), set(_lockedSwitcher, false), set(_maxSwitcher, false);
        break;
    // ADS has two looks. With IsLockedByAd set, the ad part is on, the locked switcher gets false
    // and the pictures turn to their disabled look; without it, the ad part is on while the rest
    // looks usable.
    case IdleProgressionCardState::ADS:
        set(_adSwitcher, true), set(_lockedSwitcher, !_model->IsLockedByAd), set(_maxSwitcher, false);
        break;
    case IdleProgressionCardState::LockedMax:
        set(_lockedSwitcher, false), set(_maxSwitcher, true);
        break;
    case IdleProgressionCardState::None:
        set(_lockedSwitcher, true), set(_maxSwitcher, false);
        break;
    }
    // The pictures show the usable look unless the card is locked.
    const bool isUsable = _model->State == IdleProgressionCardState::Unlocked ||
                          _model->State == IdleProgressionCardState::LockedMax ||
                          _model->State == IdleProgressionCardState::None ||
                          (_model->State == IdleProgressionCardState::ADS && !_model->IsLockedByAd);
    if (_iconSwitcher)
        _iconSwitcher->SwitchActivity(isUsable);
    if (_backgroundSwitcher)
        _backgroundSwitcher->SwitchActivity(isUsable);
    // Marked last, since the texts set above may have changed their length.
    for (const Required<CustomContentSizeFitter>& fitter : _contentSizeFitters)
        fitter->SetDirty(true);
}

void IdleProgressionUiController::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) {
    const auto* showInfo = dynamic_cast<const IIdleProgressionUiShowInfo*>(info.get());
    if (!showInfo || !showInfo->ProgressionManager())
        return;
    // Initialize can run again without a Hide between. The old manager is left before the pointer
    // is replaced, or this panel would go on hearing it.
    if (_manager)
        _manager->OnRefreshEvent.RemoveAll(this);
    _showInfo = info;
    _manager = showInfo->ProgressionManager();
    // Brings the models up to date before they are read. The panel subscribes only afterwards, so
    // an event raised by this call does not redraw views that still hold their former models.
    _manager->Refresh();
    _manager->OnRefreshEvent.Add(this, &IdleProgressionUiController::ManagerRefreshed);
    const IdleProgressionModels models = CorrectModels(_manager->Models());
    TryCreateElements(models);
    Setup(models);
    Refresh();
}

// An empty type list lets all models through. Otherwise the manager's order is kept, not the
// list's: models A, B, C with the list C, A give A, C.
IdleProgressionModels IdleProgressionUiController::CorrectModels(const IdleProgressionModels& sourceModels) const {
    if (_specificShowTypes.empty())
        return sourceModels;
    IdleProgressionModels models;
    for (const Ref<IdleProgressionUiModel>& model : sourceModels)
        if (std::ranges::find(_specificShowTypes, model->Type) != _specificShowTypes.end())
            models.push_back(model);
    return models;
}

// Views outlive Hide, so a later Initialize finds them here and only pairs them again; a changed
// set of models makes no new ones.
void IdleProgressionUiController::TryCreateElements(const IdleProgressionModels& models) {
    if (!_elements.empty())
        return;
    for (const Ref<IdleProgressionUiModel>& model : models) {
        if (!model->UiPrefab) {
            LogError("IdleProgressionUiController: the card {} has no view template", EnumName(model->Type));
            continue;
        }
        _elements.push_back(Instantiate(model->UiPrefab, _elementsSpawnRoot));
    }
    RebuildLayoutNow(RectTransform::Require(*_elementsSpawnRoot));
}

void IdleProgressionUiController::Setup(const IdleProgressionModels& models) {
    // A card without a view template got no view, so it takes none here either, and every view keeps its own card.
    IdleProgressionModels shown;
    // With models A, B, C where B has no template, two views exist: the first takes A and the
    // second takes C. Pairing by the unfiltered index would give B to the second.
    std::ranges::copy_if(models, std::back_inserter(shown),
                         [](const auto& model) { return static_cast<bool>(model->UiPrefab); });
    // The views were made for the first models; when their number changes, the first of each are paired.
    for (size_t i = 0; i < std::min(shown.size(), _elements.size()); ++i) {
        _elements[i]->SetModel(shown[i]);
        _elements[i]->Setup();
    }
}

void IdleProgressionUiController::Refresh() {
    for (const Ref<IdleProgressionUiElement>& element : _elements)
        element->UpdateCard();
}

void IdleProgressionUiController::Hide() {
    for (const Ref<IdleProgressionUiElement>& element : _elements)
        element->Clear();
    if (_manager)
        _manager->OnRefreshEvent.RemoveAll(this);
    _manager = nullptr;
    _showInfo.reset();
}

// Goes by the paired model, so a view counts only after Setup has given it one. The result is
// empty when no view shows the type.
Ref<IdleProgressionUiElement> IdleProgressionUiController::TryGetElement(IdleProgressionType type) const {
    for (const Ref<IdleProgressionUiElement>& element : _elements)
        if (element->Model() && element->Model()->Type == type)
            return element;
    return {};
}

} // namespace framework
