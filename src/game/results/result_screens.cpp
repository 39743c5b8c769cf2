#include "game/results/result_screens.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/level/level.h"
#include "game/board/level/level_target_controller.h"
#include "game/local_game_state_manager.h"

namespace game {

void ResultScreenBase::Create() {
    ScreenBase::Create();
    _tutorLevelsCount = CommonLevelsManager::Instance()->CurrentLocationsSettings()->TutorialLevelsCount();
}

void ResultScreenBase::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    if (const auto result = std::dynamic_pointer_cast<ResultScreenShowInfo>(data)) {
        // The level's own number, which in the player's way through the game is the count of completed levels
        // after a win, and one more after a loss; a replayed level keeps its place.
        _levelNumberText->SetText(result->Level->GetLevelTargetController()->LevelInfoTextFormat(),
                                  FormatArgs{result->Level->ShownNumber()});
    }
}

void ResultScreenBase::Show() {
    ScreenBase::Show();
    _nextButton->OnClick.Add(this, &ResultScreenBase::OnNextButtonClicked);
    _showSound->PlayAsEffect();
}

void ResultScreenBase::Hide() {
    ScreenBase::Hide();
    _nextButton->OnClick.Remove(this, &ResultScreenBase::OnNextButtonClicked);
    ReleaseInput();
}

void ResultScreenBase::OnNextButtonClicked() {
    // The block does not stop a second finger that is on the button already.
    _nextButton->OnClick.Remove(this, &ResultScreenBase::OnNextButtonClicked);
    _isBlockingInput = true;
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Custom2);
    _resultReward->Collect({this, &ResultScreenBase::ExitStepInterstitial});
}

void ResultScreenBase::ExitStepInterstitial() {
    AdvertisementManager::Instance()->ShowInterstitial(SnakeCaseScreenName(),
                                                       {this, [this](bool) { ExitStepFinal(); }});
}

void ResultScreenBase::ExitStepFinal() {
    ReleaseInput();
    GameState next = BuildingCurrencyHandler::Instance()->Balance() == 0 ? GameState::Menu : GameState::Guns;
    // The menu would move the player past the lessons that are left.
    if (CommonLevelsManager::Instance()->CurrentLocationsSettings()->IsTutorialSequence())
        next = GameState::Game;
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(next);
}

void ResultScreenBase::ReleaseInput() {
    if (std::exchange(_isBlockingInput, false))
        ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Custom2);
}

void WinScreen::Show() {
    ResultScreenBase::Show();
    if (const auto win = std::dynamic_pointer_cast<WinScreenShowInfo>(LastShowData()))
        _starAnimator->SetInteger(StarCountName, win->StarsCount);
    _mainCurrencyCollect->ResetPitch();
    _buildCurrencyCollect->ResetPitch();
}

void LoseScreen::Show() {
    ResultScreenBase::Show();
    _characterAnimator->GetSceneObject().SetActive(true);
    _characterAnimator->SetFloat(StateName, static_cast<float>(_characterState));
}

void LoseScreen::Hide() {
    ResultScreenBase::Hide();
    _characterAnimator->GetSceneObject().SetActive(false);
}

} // namespace game
