/*
 * Runs a scene's start-up steps and tells when all of them are done. Initialize gathers the steps
 * from the settings, so it must come before StartLoading. Each finished step comes back through
 * EntityOnLoaded, which counts down to FinishLoading.
 */
#include "framework/shell/loading/game_entry_point_base.h"

#include "engine/core/text_format.h"
#include "framework/shell/loading/game_manager.h"
#include "framework/shell/loading/loading_game_entry_point.h"

namespace framework {

template <class T>
void GameEntryPointBase<T>::Initialize() {
    _loadingWeight = 0;
    for (const auto& settings : _initializeSettings) {
        for (const auto& step : settings->InitializeEntities) {
            _initializeEntities.push_back(step);
            _loadingWeight += step->Weight();
        }
    }
}

template <class T>
void GameEntryPointBase<T>::StartLoading(StepCallback callback) {
    _finishInitializeEntityCallback = std::move(callback);
    // Set before a step starts, because each finished step takes one off.
    _awaitEntites = _initializeEntities.size();
    _startLoadingTime = Time::RealNow();
    // With no steps, nothing would ever count down to zero.
    if (_initializeEntities.empty())
        return FinishLoading();

    for (const Ref<GameInitializeEntityBase>& step : _initializeEntities) {
        // The whole list is passed, as a step may wait for one that is started later in this loop.
        step->DropEndlessWaits(_initializeEntities);
        step->OnLoaded.Add(this, &GameEntryPointBase::EntityOnLoaded);
        step->TryLoad();
    }
}

template <class T>
void GameEntryPointBase<T>::AddLoadingData(const std::string& text, int index) {
    // An index of 0 or more is a character position in the whole log, and no line end is added
    // there.
    if (index < 0)
        _loadingData += text + '\n';
    else
        _loadingData.insert(index, text);
}

template <class T>
void GameEntryPointBase<T>::EntityOnLoaded(Ref<GameInitializeEntityBase> step) {
    _finishInitializeEntityCallback(step);
    if (_isLogAvailable)
        AddLoadingData(step->ToString());
    if (--_awaitEntites == 0)
        FinishLoading();
}

template <class T>
void GameEntryPointBase<T>::FinishLoading() {
    if (_isLogAvailable) {
        const float total = static_cast<float>(Time::RealNow() - _startLoadingTime) + _loadingTimeOffset;
        // Inserted at 0, so that the total stands above the lines of the steps.
        AddLoadingData(FormatText("Game Loaded. Time:{0}\n", total), 0);
        LogInfo("{}{}", Tag, _loadingData);
    }
    OnLoadedEvent.RaiseOnce();
}

// The members are defined in this source file, so a further entry point type needs its own line
// here to link.
template class GameEntryPointBase<GameManager>;
template class GameEntryPointBase<LoadingGameEntryPoint>;

} // namespace framework
