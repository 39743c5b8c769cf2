/*
 * Runs a level through its states and passes each step on to the entities found among its
 * children. Initialize collects those entities, so it has to come before StartLevel, FinishLevel
 * and Dispose for them to be told. Each step sets the state before it calls the entities, so they
 * already see the new one.
 */
#include "framework/levels/common_level.h"

namespace framework {

void CommonLevel::WhenCreated() {
    _levelScope = GetSceneObject().OpenScope();
}

void CommonLevel::Initialize() {
    // Prefabs are loaded before the search below, so that entities inside them are found too.
    if (_levelChildLoader)
        _levelChildLoader->LoadPrefabsToLevel();
    SetCurrentState(CommonLevelState::Initialized);
    _levelEntities = GetComponentsInChildren<ICommonLevelEntity>();
    for (const auto& entity : _levelEntities)
        entity->LevelInitialize();
}

void CommonLevel::StartLevel() {
    SetCurrentState(CommonLevelState::Started);
    _timeStart = Time::Now();
    // At the start listeners hear before the entities; at the finish the entities come first.
    OnLevelStarted.Raise();
    for (const auto& entity : _levelEntities)
        entity->LevelStart();
}

void CommonLevel::FinishLevel(bool isWin) {
    // Only the first finish counts: a win reported after a loss changes nothing, and neither does
    // a finish after disposal.
    if (_currentState >= CommonLevelState::Finished)
        return;
    PreFinishImpl(isWin);
    PostFinishImpl(isWin);
}

void CommonLevel::PreFinishImpl(bool isWin) {
    // The result is stored before the state changes, so a listener to the state change can already
    // read it.
    FinishInfo().IsWin = isWin;
    _defaultProgress = isWin ? 1 : 0;
    SetCurrentState(CommonLevelState::Finished);
}

void CommonLevel::PostFinishImpl(bool isWin) {
    for (const auto& entity : _levelEntities)
        entity->LevelFinish(isWin);
    OnLevelFinished.Raise(FinishInfo());
}

void CommonLevel::Dispose() {
    if (_currentState != CommonLevelState::Disposed)
        DisposeImpl();
    for (const auto& entity : _levelEntities)
        entity->LevelDispose();
    if (_levelScope)
        _levelScope->Close();
}

void CommonLevel::DisposeImpl() {
    SetCurrentState(CommonLevelState::Disposed);
    OnLevelDisposed.Raise();
    if (_cameraController)
        _cameraController->Dispose();
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    // The new state is stored before the event goes out, and setting the same state again raises
    // nothing.
    if (std::exchange(_currentState, state) != state)
        OnLevelStateChanged.Raise(state);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Made on first use and then kept, so the outcome written before the finish is in the same
    // object that the finished event carries.
    if (!_finishInfo)
        _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

Ref<SceneObject> CommonLevel::PlayableGameCenterPoint() const {
    return _cameraController ? &_cameraController->GetSceneObject() : nullptr;
}

} // namespace framework
