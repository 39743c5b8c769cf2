/*
 * Tracks how much has been paid into a building and shows the matching stage. Initialize derives
 * the stage from the total; after that StartAddAmount plays the landing effects and StopAddAmount
 * books the sum. A change of the total flows through CurrentAmount to the stage on show, and
 * paying that stage off swaps it for the next or completes the building.
 */
#include "game/buildings/building.h"

#include "framework/utils/math_utils.h"

namespace game {

void Building::Validate() const {
    // Single stages may be free, but ValueRatio divides by the sum of the prices, so a building
    // with only free stages is refused.
    if (std::ranges::none_of(_infos, [](const BuildingEntityInfo& info) { return info.Price > 0; }))
        throw ContentError("a building needs a stage with a price");
}

void Building::Initialize(BuildingState state, double collectAmount) {
    _fullPrice = 0;
    for (BuildingEntityInfo& info : _infos) {
        info.StartPrice = _fullPrice;
        _fullPrice += info.Price;
    }
    _currentIndex = 0;
    // Prices of 100, 200 and 300 give start prices of 0, 100 and 300. An amount of 100 therefore
    // opens the second stage, and anything from 300 up stays on the third.
    while (_currentIndex + 1 < _infos.size() && collectAmount >= _infos[_currentIndex + 1].StartPrice)
        ++_currentIndex;
    collectAmount = std::min(collectAmount, _fullPrice);
    if (state == BuildingState::Active && MathUtils::IsEquals(collectAmount, _fullPrice))
        state = BuildingState::Complete;

    State.OnValueChangedEvent.Add(this, [this](BuildingState current) {
        for (const auto& info : _states.Infos())
            info.Value.StateRoot->SetActive(info.State == current);
    });
    State.SetValue(state);
    CurrentAmount.SetValue(collectAmount);
    // Added after the initial SetValue because no stage exists yet for the listener to update;
    // CreateStage reads the amount itself.
    CurrentAmount.OnValueChangedEvent.Add(this, [this](double amount) { _currentEntity->SetValue(amount); });
    CreateStage();
}

void Building::Dispose() {
    DestroyStage();
    State.OnValueChangedEvent.RemoveAll(this);
    CurrentAmount.OnValueChangedEvent.RemoveAll(this);
    _collectSounds.Stop();
}

void Building::StartAddAmount(double amount) {
    _currentEntity->SwitchCollecting(true);
    _currentEntity->StartAddAmount(amount);
    _collectSounds.Stop();
    _collectSounds = StartRoutine(PlayCollectSounds());
}

void Building::StopAddAmount(double amount, Action callback) {
    _collectSounds.Stop();
    _addAmountCallback = std::move(callback);
    _currentEntity->SwitchCollecting(false);
    CurrentAmount.SetValue(CurrentAmount.Value() + amount);
    // The CurrentAmount listener has already passed the new total to the stage, so this tests the
    // amount left after the payment. With 40 left, adding 40 hides the stage and keeps the
    // callback for ShowNewStage.
    if (IsStagePaid()) {
        if (_currentIndex + 1 < _infos.size()) {
            ++_currentIndex;
            _currentEntity->ShowHideAnimation().Hide({this, &Building::ShowNewStage});
            return;
        }
        State.SetValue(BuildingState::Complete);
    }
    // The field is emptied before the call, so a callback that begins another addition does not
    // have its new callback wiped.
    std::exchange(_addAmountCallback, {})();
}

bool Building::IsStagePaid() const {
    return MathUtils::IsEquals(_currentEntity->AmountLeft(), 0.0);
}

void Building::CreateStage() {
    DestroyStage();
    const BuildingEntityInfo& info = _infos[_currentIndex];
    _currentEntity = Instantiate<BuildingEntity>(info.Prefab, &GetSceneObject());
    _currentEntity->Initialize(info);
    _currentEntity->SetValue(CurrentAmount.Value());
    _currentEntity->ShowHideAnimation().ForceShow();
}

void Building::DestroyStage() {
    if (const Ref<BuildingEntity> stage = std::exchange(_currentEntity, {})) {
        stage->Dispose();
        stage->SetActive(false);
        stage->GetSceneObject().Destroy();
    }
}

void Building::ShowNewStage() {
    CreateStage();
    _currentEntity->Upgrade();
    if (!IsStagePaid())
        _changeEntityImpact.Impact();
    State.SetValue(IsStagePaid() ? BuildingState::Complete : BuildingState::Active);
    // Last, because a stage without an animation calls back at once.
    _currentEntity->ShowHideAnimation().Show(std::exchange(_addAmountCallback, {}));
}

Routine Building::PlayCollectSounds() {
    _collectUnit->ResetPitch();
    // Loops without end, so it relies on the _collectSounds handle being stopped when the landing
    // ends or the building is disposed.
    while (true) {
        _collectImpact.Impact();
        co_await Wait::Seconds(_collectAudioDelay);
    }
}

} // namespace game
