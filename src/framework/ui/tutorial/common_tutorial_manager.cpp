#include "framework/ui/tutorial/common_tutorial_manager.h"

#include "framework/save/tolmira_save.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"

namespace framework {

namespace {

void SendOnce(const char* event, SafeDictionary<std::string, bool>& canSend, const CommonTutorialConfig& config) {
    if (std::exchange(canSend.GetValueSave(config.Key(), true), false) && !config.AnalyticsKey().empty())
        AnalyticsManager::Instance()->SendEvent(event,
                                                {{CommonTutorialManager::KeyEventParameter, config.AnalyticsKey()}});
}

} // namespace

void CommonTutorialManager::Initialize() {
    _data = TolmiraSave::Instance()->GetData<CommonTutorialManagerSaveData>();
}

bool CommonTutorialManager::GetTutorialAvailable(const Ref<CommonTutorialConfig>& config) const {
    return _data->CanShowTutorial.GetValueSave(config->Key(), true);
}

std::optional<TaskOf<ShowTutorialResult>> CommonTutorialManager::TryShowTutorial(Ref<CommonTutorialConfig> config) {
    if (!GetTutorialAvailable(config))
        return std::nullopt;

    const auto request = std::make_shared<const Request>(config);
    if (_nextRequest || (_currentTutorial && _currentTutorial->Type() == CommonTutorialType::Default)) {
        _awaitTasks.push_back(request);
        return request->Shown.GetTask();
    }

    _nextRequest = request;
    if (_currentTutorial)
        SkipCurrent();
    // What heard of the skipped tutorial's end may have cancelled the new one.
    if (_nextRequest == request)
        ShowNextRequest();
    else if (!_currentTutorial)
        FinishCurrent();
    return request->Shown.GetTask();
}

void CommonTutorialManager::SkipCurrent() {
    _maskHidden.Cancel();
    CompleteTutorial(_currentTutorial);
    _currentTutorial = nullptr;
    if (const auto mask = ScreensManager::Instance()->GetScreen<CommonTutorialMaskPopup>())
        mask->CompleteHide();
}

Task CommonTutorialManager::ShowNextRequest() {
    const RequestPtr request = _nextRequest;
    if (request->Config->ShouldAwaitPopupsClose()) {
        const Task popupsClosed = ScreensManager::Instance()->AwaitClosePopups();
        if (!popupsClosed.IsDone() && _isTutorialInProgress.Value())
            _isTutorialInProgress.SetValue(false);
        co_await popupsClosed;
    }
    if (_nextRequest == request) {
        _nextRequest = nullptr;
        Open(*request);
    }
}

void CommonTutorialManager::Open(const Request& request) {
    SendOnce(TutorialStartEvent, _data->CanSendTutorialStartEvent, *request.Config);
    _currentTutorial = request.Config;
    _isTutorialInProgress.SetValue(true);

    const auto showInfo = std::make_shared<CommonTutorialShowInfo>();
    showInfo->SetTutorialConfig(request.Config);
    if (const auto popup = ScreensManager::Instance()->ShowPopup<CommonTutorialMaskPopup>(showInfo)) {
        _maskHidden = popup->OnHide.Add(this, &CommonTutorialManager::FinishCurrent);
        request.Shown.Complete({popup, request.Config});
    } else {
        FinishCurrent();
        request.Shown.Cancel();
    }
}

void CommonTutorialManager::FinishCurrent() {
    _currentTutorial = nullptr;
    _isTutorialInProgress.SetValue(false);
    ShowQueued();
}

void CommonTutorialManager::ShowQueued() {
    if (_currentTutorial || _nextRequest || _awaitTasks.empty())
        return;
    _nextRequest = _awaitTasks.front();
    _awaitTasks.pop_front();
    ShowNextRequest();
}

void CommonTutorialManager::CompleteTutorial(Ref<CommonTutorialConfig> config, bool shouldHide) {
    SendOnce(TutorialCompleteEvent, _data->CanSendTutorialCompleteEvent, *config);
    _data->CanShowTutorial[config->Key()] = false;
    OnTutorialCompleted.Raise(config);
    if (shouldHide)
        CancelTutorial(config);
}

void CommonTutorialManager::CancelTutorial(Ref<CommonTutorialConfig> config) {
    if (IsCurrent(config)) {
        ScreensManager::Instance()->HidePopup<CommonTutorialMaskPopup>();
        OnTutorialCanceled.Raise(config);
        return;
    }

    const auto isForConfig = [&](const RequestPtr& request) { return request && request->Config == config; };
    std::vector<RequestPtr> dropped;
    if (isForConfig(_nextRequest))
        dropped.push_back(std::exchange(_nextRequest, nullptr));
    std::ranges::copy_if(_awaitTasks, std::back_inserter(dropped), isForConfig);
    std::erase_if(_awaitTasks, isForConfig);

    for (const RequestPtr& request : dropped)
        request->Shown.Cancel();
    ShowQueued();
}

} // namespace framework
