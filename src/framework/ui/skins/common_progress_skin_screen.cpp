/*
 * Runs the popup for a finished skin. The show info brings the reward and the callbacks, the
 * models are given the skin, and both buttons end in Finish. The get button needs a successful
 * video and collects first, while the skip button runs its own callback instead. Finish closes the
 * popup if so configured and, after a delay, reports completion.
 */
#include "framework/ui/skins/common_progress_skin_screen.h"

#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

void CommonProgressSkinScreen::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto info = std::dynamic_pointer_cast<CommonProgressSkinScreenInfo>(data);
    if (!info)
        return;
    _showInfo = info;
    _reward = info->SkinReward;
    for (const Ref<CharacterSkinControllerBase>& controller : _characterSkinControllers) {
        controller->ClearSkin();
        controller->Initialize();
        // Without a reward the models are given an empty skin, and the title and picture below are
        // left alone.
        controller->SetSkin(_reward ? _reward->GetSkinInfo() : Ref<SkinInfo>(), _shouldDisableOtherSkins);
    }
    if (_reward)
        for (const ProgressSkinInfo& uiInfo : _uiInfos)
            uiInfo.ApplyData(_reward->SkinType(), _newSkinText, _illustrationImage);
}

void CommonProgressSkinScreen::Show() {
    PopupBase::Show();
    if (_getButton) {
        _getButton->OnClick.Remove(this, &CommonProgressSkinScreen::GetButtonClicked);
        _getButton->OnClick.Add(this, &CommonProgressSkinScreen::GetButtonClicked);
    }
    if (_skipButton) {
        _skipButton->OnClick.Remove(this, &CommonProgressSkinScreen::SkipButtonClicked);
        _skipButton->OnClick.Add(this, &CommonProgressSkinScreen::SkipButtonClicked);
    }
}

void CommonProgressSkinScreen::GetButtonClicked() {
    const auto done = [this](bool isSuccess) {
        if (!isSuccess)
            return;
        CollectReward();
        // The two waits add up: with a hide delay of 1 and an invoke delay of 0.5, completion is
        // reported 1.5 after the reward was collected.
        DelayManager::Instance()->ExecuteInTimeUnscaled(_hideDelay, {this, [this] { Finish(); }});
    };
    // A failed video collects nothing and does not finish the popup.
    AdvertisementManager::Instance()->ShowVideo({this, done}, _addSkinAdPlacement);
}

void CommonProgressSkinScreen::SkipButtonClicked() {
    // This block lasts through the invoke delay; Finish lifts it just before the complete callback
    // runs.
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Default);
    if (_showInfo && _showInfo->SkipCallback)
        _showInfo->SkipCallback();
    Finish();
}

void CommonProgressSkinScreen::Finish() {
    PreFinishCallback();
    const auto complete = [this] {
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Default);
        FinishCallback();
    };
    DelayManager::Instance()->ExecuteInTimeUnscaled(_invokeDelay, {this, complete});
}

void CommonProgressSkinScreen::FinishCallback() {
    if (_showInfo && _showInfo->CompleteCallback)
        _showInfo->CompleteCallback();
}

void CommonProgressSkinScreen::CollectReward() {
    if (_showInfo && _showInfo->CollectCallback)
        _showInfo->CollectCallback();
}

void CommonProgressSkinScreen::PreFinishCallback() {
    if (_shouldHideAfterComplete)
        ClosePopup();
}

void CommonProgressSkinScreen::Hide() {
    PopupBase::Hide();
    for (const Ref<CharacterSkinControllerBase>& controller : _characterSkinControllers)
        controller->Dispose();
    if (_getButton)
        _getButton->OnClick.Remove(this, &CommonProgressSkinScreen::GetButtonClicked);
    if (_skipButton)
        _skipButton->OnClick.Remove(this, &CommonProgressSkinScreen::SkipButtonClicked);
    // Only the reward is dropped. The show info has to stay, because Finish closes the popup first
    // and FinishCallback reads the info after the delay.
    _reward = {};
}

} // namespace framework
