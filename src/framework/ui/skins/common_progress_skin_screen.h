// The popup that shows a finished skin on models, and grants it for a video or lets the player pass it by.
#pragma once

#include "engine/ui/controls.h"
#include "framework/economy/skins/character_skin_controllers.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/skins/progress_skin_settings.h"

namespace framework {

class ImageUniversal;
class TextUniversal;

class CommonProgressSkinScreen : public PopupBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    // Empty once the popup has been hidden, and also when the show info carried no reward.
    const Ref<ISkinReward>& Reward() const { return _reward; }

protected:
    void Hide() override;
    // Comes last on both the get and the skip path, after the invoke delay.
    virtual void FinishCallback();
    // Runs only after a successful video, before the hide delay starts; skipping never gets here.
    virtual void CollectReward();
    // Runs before the invoke delay. An override that does not call this version takes over closing
    // the popup.
    virtual void PreFinishCallback();

private:
    void GetButtonClicked();
    void SkipButtonClicked();
    void Finish();

    std::vector<Required<CharacterSkinControllerBase>> _characterSkinControllers;
    Ref<Button> _getButton, _skipButton;
    std::string _addSkinAdPlacement = "add_skin_screen";
    // Unscaled wait between PreFinishCallback and FinishCallback.
    float _invokeDelay = 0;
    bool _shouldHideAfterComplete = true;
    // Unscaled wait between collecting and Finish, used on the get path only.
    float _hideDelay = 0;
    bool _shouldDisableOtherSkins = true;
    Ref<TextUniversal> _newSkinText;
    Ref<ImageUniversal> _illustrationImage;
    std::vector<ProgressSkinInfo> _uiInfos;

    Ref<ISkinReward> _reward;
    std::shared_ptr<CommonProgressSkinScreenInfo> _showInfo;

    BOOST_DESCRIBE_CLASS(CommonProgressSkinScreen, (PopupBase), (), (),
                         (_characterSkinControllers, _getButton, _skipButton, _addSkinAdPlacement, _invokeDelay,
                          _shouldHideAfterComplete, _hideDelay, _shouldDisableOtherSkins, _newSkinText,
                          _illustrationImage, _uiInfos))
};

} // namespace framework
