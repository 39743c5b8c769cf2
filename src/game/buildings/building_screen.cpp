/*
 * Keeps the building screen and the progress bar in step with the building state. A press on the
 * add button goes to AddResource, which changes State, and the change comes back through
 * ApplyState to set the switchers, the sequences and the next button. The progress controller
 * listens on two levels, to the holder for which building is in view and to that building for its
 * amount. What Initialize and Show subscribe is undone in Hide.
 */
#include "game/buildings/building_screen.h"

#include "framework/scene_kit/mono_behaviour_utils.h"
#include "game/local_game_state_manager.h"

namespace game {

void BuildingScreen::Create() {
    ScreenBase::Create();
    for (const auto& sequence : {_completeSequence, _showNextSequence, _addingSequence})
        sequence->Create();
}

void BuildingScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    _hasNextButton.SetValue(false);
    // The listener on `_hasNextButton` is not added until Show, so the button is hidden by hand.
    ShowNextButton(false);
    _completeSequence->ForceSetTargetValue(AnimationTargetValueType::Start);
    if (const auto info = std::dynamic_pointer_cast<BuildingScreenShowInfo>(data)) {
        _gameState = info->GameState;
        _gameState->State.OnValueChangedEvent.Add(this, &BuildingScreen::ApplyState);
        ApplyState(_gameState->State.Value());
    }
}

void BuildingScreen::Show() {
    ScreenBase::Show();
    _nextButton->OnClick.Add(this, &BuildingScreen::OnMenuButtonClicked);
    _addProgressButton->EventPointerDown.Add(this, &BuildingScreen::AddProgress);
    _hasNextButton.OnValueChangedEvent.Add(this, &BuildingScreen::ShowNextButton);
    // Initialize may have set the value before the listener was there, so it is caught up here. A
    // finished building gets the button even if its entry has no HasNextButton.
    ShowNextButton(_hasNextButton.Value() ||
                   (_gameState && _gameState->State.Value() == ActiveBuildingState::FinishCollectItem));
}

void BuildingScreen::Hide() {
    _nextButton->OnClick.RemoveAll(this);
    _addProgressButton->EventPointerDown.RemoveAll(this);
    _hasNextButton.OnValueChangedEvent.RemoveAll(this);
    if (const Ref<BuildingGameStateEntity> gameState = std::exchange(_gameState, {}))
        gameState->State.OnValueChangedEvent.RemoveAll(this);
    for (const auto& sequence : {_completeSequence, _showNextSequence, _addingSequence})
        sequence->Close();
}

void BuildingScreen::ApplyState(ActiveBuildingState state) {
    // All go off before one goes on, so a switcher shared by two states ends up on.
    for (const auto& info : _infos.Infos())
        info.Value.Switcher->SwitchActivity(false);
    const auto current = _infos.TryGetValue(state);
    if (current)
        current->Switcher->SwitchActivity(true);
    _hasNextButton.SetValue(current && current->HasNextButton);

    if (state == ActiveBuildingState::FinishCollectItem)
        _completeSequence->AnimateShow();
    else if (state == ActiveBuildingState::Adding)
        _addingSequence->AnimateShow();
}

void BuildingScreen::ShowNextButton(bool isShown) {
    _showNextSequence->Close();
    _nextButton->SetActive(isShown);
    if (isShown)
        _showNextSequence->AnimateShow();
}

void BuildingScreen::AddProgress() {
    _addProgressImpact.Impact();
    _gameState->AddResource(Vector3(MonoBehaviourUtils::GetScreenAnchoredPosition(_flyCurrencySpawnPoint, 1, 1), 0));
}

void BuildingScreen::OnMenuButtonClicked() {
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Menu);
}

void BuildingProgressUiController::Initialize(const ShowInfoPtr& info) {
    if (const auto source = std::dynamic_pointer_cast<IBuildingScreenShowInfo>(info)) {
        _buildingChanges = source->Building->OnValueChangedEvent.Add(this, &BuildingProgressUiController::SetBuilding);
        SetBuilding(source->Building->Value());
    }
}

void BuildingProgressUiController::Show() {
    _progressBar->Initialize();
    RefreshActivity();
}

void BuildingProgressUiController::Hide() {
    _progressBar->Dispose();
    // This also cancels the subscription to the building's amount; the one to the holder is
    // separate.
    SetBuilding({});
    _buildingChanges.Cancel();
}

void BuildingProgressUiController::SetBuilding(Ref<Building> building) {
    // Cancelled first, or the bar would go on following the old building.
    _amountChanges.Cancel();
    _currentBuilding = std::move(building);
    if (!_currentBuilding)
        return;
    _amountChanges = _currentBuilding->CurrentAmount.OnValueChangedEvent.Add(this, [this] { Refresh(true); });
    // The bar's range is the full price. The first refresh jumps to the amount, later ones
    // animate.
    _progressBar->SetStartHealth(static_cast<float>(_currentBuilding->FullPrice()));
    Refresh(false);
}

void BuildingProgressUiController::Refresh(bool isAnimate) {
    _progressBar->RefreshHealth(static_cast<float>(_currentBuilding->CurrentAmount.Value()), isAnimate);
    // The cast cuts off the fraction, so 0.999 reads 99% and 100% waits for a ratio of 1.
    _progressText->SetText("{0}%", FormatArgs{static_cast<int>(_currentBuilding->ValueRatio() * 100)});
    RefreshActivity();
}

void BuildingProgressUiController::RefreshActivity() {
    if (_disableOnCompleted && _currentBuilding)
        SetActive(!_currentBuilding->IsComplete());
}

} // namespace game
