#pragma once

#include <deque>

#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/ui/tutorial/common_tutorial_config.h"
#include "framework/utils/safe_dictionary.h"
#include "framework/values/changeable_value.h"

namespace framework {

/// By the tutorials' keys. A missing key counts as true.
class CommonTutorialManagerSaveData : public TolmiraSaveData {
public:
    SafeDictionary<std::string, bool> CanShowTutorial, CanSendTutorialStartEvent, CanSendTutorialCompleteEvent;

    BOOST_DESCRIBE_CLASS(CommonTutorialManagerSaveData, (),
                         (CanShowTutorial, CanSendTutorialStartEvent, CanSendTutorialCompleteEvent), (), ())
};

struct ShowTutorialResult {
    Ref<CommonTutorialMaskPopup> Popup;
    Ref<CommonTutorialConfig> Config;
};

/// Runs one tutorial at a time in the mask popup, and remembers which have been completed.
class CommonTutorialManager : public Singleton<CommonTutorialManager> {
public:
    static constexpr const char* TutorialStartEvent = "tutorial_start";
    static constexpr const char* TutorialCompleteEvent = "tutorial_complete";
    static constexpr const char* KeyEventParameter = "key";

    /// Whenever the current tutorial's mask is closed through the manager, also on completion.
    Event<Ref<CommonTutorialConfig>> OnTutorialCanceled;
    Event<Ref<CommonTutorialConfig>> OnTutorialCompleted;

    void Initialize() override;

    /// Nothing for a tutorial that was completed. The task ends when the mask is open, or as cancelled when the
    /// request is dropped before that.
    std::optional<TaskOf<ShowTutorialResult>> TryShowTutorial(Ref<CommonTutorialConfig> config);
    void CompleteTutorial(Ref<CommonTutorialConfig> config, bool shouldHide = true);
    /// Closes the current tutorial, or drops the requests for another one.
    void CancelTutorial(Ref<CommonTutorialConfig> config);

    bool GetTutorialAvailable(const Ref<CommonTutorialConfig>& config) const;
    /// Makes a completed tutorial due again.
    void MakeTutorialAvailable(const Ref<CommonTutorialConfig>& config) {
        _data->CanShowTutorial[config->Key()] = true;
    }
    bool IsCurrent(const Ref<CommonTutorialConfig>& config) const { return config && config == _currentTutorial; }
    /// From the opening of a mask until its hide has ended.
    ChangeableValue<bool>& IsTutorialInProgress() { return _isTutorialInProgress; }
    const Ref<CommonTutorialManagerSaveData>& Data() const { return _data; }

private:
    struct Request {
        Ref<CommonTutorialConfig> Config;
        CompletionSourceOf<ShowTutorialResult> Shown;
    };
    using RequestPtr = std::shared_ptr<const Request>;

    void SkipCurrent();
    Task ShowNextRequest();
    void Open(const Request& request);
    void FinishCurrent();
    void ShowQueued();

    Ref<CommonTutorialManagerSaveData> _data;
    ChangeableValue<bool> _isTutorialInProgress;
    Ref<CommonTutorialConfig> _currentTutorial;
    /// The request whose turn has come, until its mask opens.
    RequestPtr _nextRequest;
    /// Oldest first.
    std::deque<RequestPtr> _awaitTasks;
    Subscription _maskHidden;
};

} // namespace framework
