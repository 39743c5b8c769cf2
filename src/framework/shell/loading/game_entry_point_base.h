#pragma once

#include "framework/runtime/singleton.h"
#include "framework/shell/loading/game_initialize_entity_base.h"

namespace framework {

/// What a scene starts from: it runs the scene's start-up steps, counts them down and times them.
template <class T>
class GameEntryPointBase : public SingletonMonoBehaviour<T> {
public:
    using StepCallback = Callback<Ref<GameInitializeEntityBase>>;

    static constexpr std::string_view Tag = "GameLoading: ";

    /// One-shot: every step is done.
    Event<> OnLoadedEvent;

    void Initialize() override;
    /// `callback` hears of each step that is done.
    void StartLoading(StepCallback callback = {});

    const std::vector<Required<GameInitializeSettings>>& InitializeSettings() const { return _initializeSettings; }
    /// The sum of the steps' weights.
    float LoadingWeight() const { return _loadingWeight; }
    /// Seconds that are added to the total in the timing log.
    float LoadingTimeOffset() const { return _loadingTimeOffset; }
    void SetLoadingTimeOffset(float seconds) { _loadingTimeOffset = seconds; }
    /// Adds a line to the timing log, or inserts the text at `index`.
    void AddLoadingData(const std::string& text, int index = -1);

    /// Whether some step is a `Step` whose LoadingInfo contains `key`.
    template <class Step>
    bool HasInitializeEntity(std::string_view key) const {
        for (const auto& settings : _initializeSettings)
            for (const Ref<GameInitializeEntityBase>& step : settings->InitializeEntities)
                if (step.Is<Step>() && step->LoadingInfo().find(key) != std::string::npos)
                    return true;
        return false;
    }

protected:
    bool IsLogAvailable() const { return _isLogAvailable; }

private:
    void EntityOnLoaded(Ref<GameInitializeEntityBase> step);
    void FinishLoading();

    bool _isLogAvailable = false;
    std::vector<Required<GameInitializeSettings>> _initializeSettings;

    std::vector<Ref<GameInitializeEntityBase>> _initializeEntities;
    size_t _awaitEntites = 0;
    double _startLoadingTime = 0;
    StepCallback _finishInitializeEntityCallback;
    std::string _loadingData;
    float _loadingWeight = 0;
    float _loadingTimeOffset = 0;

    BOOST_DESCRIBE_CLASS(GameEntryPointBase, (SingletonMonoBehaviour<T>), (), (),
                         (_isLogAvailable, _initializeSettings))
};

} // namespace framework
