/*
 * Takes a start-up step from waiting through its work to done. TryLoad waits for the latches of
 * the steps it names and sets its own at the end, which frees the steps that wait for it. Waits
 * that cannot end are dropped before that, and circles are refused when the asset is loaded.
 */
#include "framework/shell/loading/game_initialize_entity_base.h"

#include "engine/core/text_format.h"

namespace framework {

std::string GameInitializeEntityBase::ToString() const {
    return FormatText("{0}.\tWeight:{1}. Time: {2:F5}", LoadingInfo(), _weight, _loadingTime);
}

void GameInitializeEntityBase::DropEndlessWaits(const std::vector<Ref<GameInitializeEntityBase>>& startedSteps) {
    // A step that is done but not listed may stay, since its latch is already set.
    std::erase_if(_awaitEntities, [&](const Ref<GameInitializeEntityBase>& awaited) {
        const bool isEndless = !awaited->IsDone() && std::ranges::count(startedSteps, awaited) == 0;
        if (isEndless)
            LogError("The step {} waits for {}, which is not listed", Name(), awaited->Name());
        return isEndless;
    });
}

Task GameInitializeEntityBase::TryLoad() {
    for (const auto& step : _awaitEntities)
        co_await step->_entityTask.Wait();
    // The clock starts after the waits, so the time covers only the step's own work.
    StartLoading();
    try {
        co_await Load();
    } catch (...) {
        // The error stops here, as an unset latch would hold up the waiting steps and the entry
        // point's count.
        LogCurrentException(this);
    }
    FinishLoading();
}

void GameInitializeEntityBase::FinishLoading() {
    _loadingTime = static_cast<float>(Time::RealNow() - _startLoadingTime);
    // Set before the event, so that listeners find the step done.
    _entityTask.Set();
    OnLoaded.RaiseOnce(this);
}

void GameInitializeEntityBase::WhenLoaded() {
    // This also catches a circle through other steps, as when A waits for B and B for A.
    if (Awaits(*this))
        throw ContentError("the step waits for itself");
}

bool GameInitializeEntityBase::Awaits(const GameInitializeEntityBase& step) const {
    // A step that is still being read has empty entries, and makes this check itself once it is complete.
    return std::ranges::any_of(_awaitEntities,
                               [&](const auto& other) { return other && (other == &step || other->Awaits(step)); });
}

} // namespace framework
