#pragma once

#include "framework/settings/config_registry.h"
#include "framework/shell/loading/game_entry_point_base.h"

namespace framework {

/// What the first start-up step applies.
class CommonGameConfig : public Asset {
public:
    bool MultiTouchEnabled = false;
    int TargetFrameRate = 60;
    int vSyncCount = 0;

    bool IsDebug() const { return false; }

private:
    BOOST_DESCRIBE_CLASS(CommonGameConfig, (Asset), (MultiTouchEnabled, TargetFrameRate, vSyncCount), (), ())
};

/// The main scene's entry point. It also lists every configuration asset, and fills the registry with them.
class GameManager : public GameEntryPointBase<GameManager> {
public:
    static constexpr std::string_view EmptyKey = "";

    /// One-shot: a GameManager component has started.
    static inline AppStatic<Event<>> OnStartEvent;

    void Initialize() override;

    const std::vector<Required<Asset>>& GameConfigs() const { return _gameConfigs; }
    const CommonGameConfig& GameSetupConfig() const { return *_gameSetupConfig; }
    template <class T>
    Ref<T> GetConfig(std::string_view key = EmptyKey) const {
        return framework::GetConfig<T>(key);
    }

    void AddMainSceneLoadingInfo(float time);

    void WhenLoaded() override;

protected:
    void WhenStarted() override;

private:
    std::vector<Required<Asset>> _gameConfigs;

    Ref<CommonGameConfig> _gameSetupConfig;

    BOOST_DESCRIBE_CLASS(GameManager, (GameEntryPointBase<GameManager>), (), (), (_gameConfigs))
};

extern template class GameEntryPointBase<GameManager>;

} // namespace framework
