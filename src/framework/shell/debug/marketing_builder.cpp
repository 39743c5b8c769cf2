/*
 * Fills the debug menu when the component starts: toggles, money fields, the language list, the
 * debug date and, a frame later, the level list. The rows go through Add to MarketingManager and
 * are created in the order of the calls. A toggle runs its callback while it is being added, so
 * the defaults given here take effect at the start, whereas fields and lists wait until their row
 * is applied. A chosen level passes through ChooseLevel to CreateDebugLevel, which a game can
 * override.
 */
#include "framework/shell/debug/marketing_builder.h"

#include "engine/assets/localization.h"
#include "engine/platform/frame_pacing.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/runtime/delay_manager.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/shell/debug/marketing_manager.h"
#include "framework/ui/screens/screens_manager.h"

namespace framework {

namespace {

// Hands the arguments on to the constructor of Element, so they must match it: a toggle takes a
// callback and a default, a list a callback and its options.
template <class Element, class... Args>
void Add(std::string label, Args... args) {
    MarketingManager::Instance()->AddElement(std::make_shared<Element>(std::move(label), std::move(args)...));
}

void ShowMenuButton(bool isVisible) {
    MarketingManager::Instance()->GetMarketingMenuElement()->SwitchVisibility(isVisible);
}

// Vertical sync is switched off as well, so that the display does not pace the frames in place of
// the given rate.
void LimitFrameRate(int rate) {
    Service<FramePacing>().SetTargetFrameRate(rate);
    Service<FramePacing>().SetVSyncCount(0);
}

void AddDateEntries() {
    const Ref<CommonDateManager> date = CommonDateManager::Instance();
    Add<LabelElement>("DEBUG DATE");
    Add<IntFieldElement>("Add date DAYS", [date](int count) { date->AddDebugTime(TimeSpan::FromDays(count)); });
    Add<IntFieldElement>("Add date HOURS", [date](int count) { date->AddDebugTime(TimeSpan::FromHours(count)); });
    Add<IntFieldElement>("Add date MINUTES", [date](int count) { date->AddDebugTime(TimeSpan::FromMinutes(count)); });
    Add<ButtonElement>("Clear DATE", [date] { date->ClearDebug(); });
}

} // namespace

void MarketingBuilder::WhenStarted() {
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    const Ref<AdvertisementManager> ads = AdvertisementManager::Instance();

    Add<ToggleElement>("Menu button visibility", &ShowMenuButton, true);
    Add<ToggleElement>("Ui visibility", [screens](bool isOn) { screens->SetIsUiActive(isOn); }, true);
    Add<DoubleFieldElement>("Add money", [](double amount) { MainMoneyHandler::Instance()->AddResource(amount); });
    Add<DoubleFieldElement>("Add premium", [](double amount) { PremiumMoneyHandler::Instance()->AddResource(amount); });
    Add<IntFieldElement>("Max fps", &LimitFrameRate);
    Add<ToggleElement>("FPS counter", [screens](bool isOn) { screens->SetIsFpsCounterAvailable(isOn); }, false);
    // The default has to be the current state, because the toggle applies it on being added; a
    // fixed false would clear a setting that was already true.
    Add<ToggleElement>(
        "Ads disabling (FALSE = ENABLED)", [ads](bool isOn) { ads->SetIsAdsDisabled(isOn); }, ads->IsAdsDisabled());
    FollowLevels();
    Add<EnumElement>(
        "Language", [](const std::string& language) { Service<Localization>().SetCurrentLanguage(language); },
        Service<Localization>().Languages());
    AddDateEntries();
    // Heads the rows that follow: those a derived class adds after calling this method, then the
    // level list.
    Add<LabelElement>("LOCAL DEBUG");
    // A frame later, so that it comes after the entries of a derived class.
    DelayManager::Instance()->ExecuteInOneFrame({this, &MarketingBuilder::AddLevelEntry});
}

void MarketingBuilder::CreateDebugLevel(CommonCreateLevelInfo request) {
    CommonLevelsManager::Instance()->CreateLevel(std::move(request));
}

// A level that exists already has had its created event, so the hook is called by hand for it. An
// override can therefore run inside WhenStarted, before a derived class has finished its own
// start.
void MarketingBuilder::FollowLevels() {
    CommonLevelsManager& levels = *CommonLevelsManager::Instance();
    levels.OnLevelCreated.Add(this, &MarketingBuilder::InstanceOnOnLevelCreated);
    levels.OnLevelDisposed.Add(this, &MarketingBuilder::InstanceOnOnLevelDisposed);
    if (levels.CurrentLevel())
        InstanceOnOnLevelCreated(levels.CurrentLevel());
}

// Lists the tutorial levels first, then the others, each in the order of its location. Only the
// name goes into the list, and ChooseLevel finds the level again by it.
void MarketingBuilder::AddLevelEntry() {
    const CommonLocationsSettings& settings = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
    std::vector<std::string> names;
    for (const auto* locations : {&settings.TutorialLocationInfos(), &settings.LocationInfos()})
        for (const auto& location : *locations)
            for (const auto& level : location->LevelInfos)
                names.push_back(level->Name);
    Add<EnumElement>("Choose level", Callback<std::string>(this, &MarketingBuilder::ChooseLevel), std::move(names));
}

void MarketingBuilder::ChooseLevel(const std::string& name) {
    OnDebugLevelSelected.Raise();
    // A name that is not found, such as the empty text of a list without options, gives a default
    // location and level. The request is still made and both events are still raised.
    const LocatedLevel chosen =
        CommonLevelsManager::Instance()->CurrentLocationsSettings()->LevelInfoByName(name).value_or(LocatedLevel());
    CreateDebugLevel({.LocationInfo = chosen.Location, .LevelInfo = chosen.Level});
    OnDebugLevelCreated.Raise();
}

} // namespace framework
