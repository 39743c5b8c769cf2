/*
 * Draws stat bars and keeps them in step with a manager's stats. Initialize stores the show info
 * and makes the bars, Show fills them and subscribes to the manager, and from then on a change
 * event refills the bar of its stat until Hide unsubscribes. Bars are found by stat type, and a
 * type without a bar is passed over.
 */
#include "framework/economy/characteristics/player_characteristics_ui.h"

#include "framework/ui/screens/screen_infos.h"
#include "framework/utils/math_utils.h"

namespace framework {

void PlayerCharacteristicsUiElement::Setup(const Ref<PlayerCharacteristicsConfigEntity>& config) {
    _config = config;
    if (_icon)
        _icon->SetSprite(config->Sprite);
    if (_name)
        _name->SetText(config->Name, true);
}

void PlayerCharacteristicsUiElement::Setup(const CurrentPlayerCharacteristicsInfo& stat) {
    // Tested with the preview included, so a stat at 0 still shows its bar while a gain is
    // previewed.
    if (MathUtils::IsEquals(stat.VisibleValue(), 0.0f)) {
        SwitchActivity(false);
        return;
    }
    SwitchActivity(true);
    const float max = stat.Config()->MaxValue;
    const float current = stat.ClampedValue() / max;
    const float preview = (stat.ClampedValue() + stat.ValueOffset()) / max;
    // With a maximum of 100 and a stat at 40, an offset of 20 fills current and less to 0.4 and
    // add to 0.6, so the gain stands out beyond the stat. An offset of -10 fills current and add
    // to 0.3 and less to 0.4, so the loss stands out instead. Without a preview the three agree.
    if (MathUtils::IsEquals(stat.ValueOffset(), 0.0f)) {
        _currentProgress->SetFillAmount(current);
        _addProgress->SetFillAmount(current);
        _lessProgress->SetFillAmount(current);
    } else if (current < preview) {
        _currentProgress->SetFillAmount(current);
        _lessProgress->SetFillAmount(current);
        _addProgress->SetFillAmount(preview);
    } else {
        _addProgress->SetFillAmount(preview);
        _currentProgress->SetFillAmount(preview);
        _lessProgress->SetFillAmount(current);
    }
}

void PlayerCharacteristicsUiElement::SwitchActivity(bool isActive) {
    _isActive = isActive;
    GetSceneObject().SetActive(isActive);
}

Ref<IPlayerCharacteristicsManager> PlayerCharacteristicsUiController::Manager() const {
    const auto* info = dynamic_cast<const IPlayerCharacteristicsScreenShowInfo*>(_showInfo.get());
    return info ? info->GetPlayerCharacteristicsManager() : Ref<IPlayerCharacteristicsManager>();
}

void PlayerCharacteristicsUiController::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) {
    if (!dynamic_cast<const IPlayerCharacteristicsScreenShowInfo*>(info.get()))
        return;
    _showInfo = info;
    // Bars are made once; a later call only swaps the show info. If no manager was offered, the
    // list is still empty and the next call tries again.
    if (!_created.empty())
        return;
    const Ref<IPlayerCharacteristicsManager> manager = Manager();
    if (!manager)
        return;
    for (const auto& [type, stat] : manager->PlayerCharacteristics()) {
        Ref<PlayerCharacteristicsUiElement> bar =
            Instantiate(Ref<PlayerCharacteristicsUiElement>(_statUiPrefab), Ref<SceneObject>(_statsRoot));
        bar->Setup(stat->Config());
        _created[stat->Config()->DefaultInfo.Type] = bar;
    }
}

void PlayerCharacteristicsUiController::Show() {
    const Ref<IPlayerCharacteristicsManager> manager = Manager();
    if (!manager) {
        LogError("PlayerCharacteristicsUiController: shown without a show info that offers the stats");
        return;
    }
    for (const auto& [type, stat] : manager->PlayerCharacteristics())
        if (const auto* bar = _created.Find(type))
            (*bar)->Setup(*stat);
    // Dropped first, so that a second Show without a Hide between leaves neither two subscriptions
    // nor one on a former manager.
    if (_followed)
        _followed->OnStatChangedEvent().Remove(this, &PlayerCharacteristicsUiController::InstanceOnOnStatChanged);
    _followed = manager;
    _followed->OnStatChangedEvent().Add(this, &PlayerCharacteristicsUiController::InstanceOnOnStatChanged);
}

void PlayerCharacteristicsUiController::Hide() {
    // The manager kept by Show is used, not Manager(), because the show info may have been
    // replaced since.
    if (_followed)
        _followed->OnStatChangedEvent().Remove(this, &PlayerCharacteristicsUiController::InstanceOnOnStatChanged);
    _followed = {};
}

void PlayerCharacteristicsUiController::InstanceOnOnStatChanged(Ref<CurrentPlayerCharacteristicsInfo> stat) {
    if (const auto* bar = _created.Find(stat->Type()))
        (*bar)->Setup(*stat);
}

Ref<PlayerCharacteristicsUiElement> PlayerCharacteristicsUiController::Bar(PlayerCharacteristicsType type) const {
    const auto* bar = _created.Find(type);
    return bar ? *bar : Ref<PlayerCharacteristicsUiElement>();
}

} // namespace framework
