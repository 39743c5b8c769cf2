#include "framework/shell/loading/game_manager.h"

#include "engine/core/text_format.h"

namespace framework {

void GameManager::WhenLoaded() {
    if (std::ranges::none_of(_gameConfigs, &Ref<Asset>::Is<CommonGameConfig>))
        throw ContentError("gameConfigs must hold a CommonGameConfig");
}

void GameManager::Initialize() {
    GameEntryPointBase::Initialize();
    // A look-up must not ask for this instance while it is being made.
    Service<ConfigRegistry>().OnFirstUse.Clear();
    for (const Ref<Asset>& config : _gameConfigs)
        Service<ConfigRegistry>().Add(config);
    _gameSetupConfig = GetConfig<CommonGameConfig>();
}

void GameManager::AddMainSceneLoadingInfo(float time) {
    if (IsLogAvailable())
        AddLoadingData(FormatText("Main scene loaded for time:{0}", time));
}

void GameManager::WhenStarted() {
    OnStartEvent->RaiseOnce();
    // There is no instance yet only when the game was started in the main scene, without the loading scene.
    if (!HasInstance())
        Instance()->StartLoading();
}

} // namespace framework
