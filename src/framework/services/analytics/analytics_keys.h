// The names of analytics events, of their parameters and of the values that these take.
#pragma once

namespace framework {

namespace FinishTypes {
// Capitalised, unlike the "default" of AnalyticsKeys; the texts differ by case, so one cannot
// stand in for the other.
inline constexpr const char* Default = "Default";
} // namespace FinishTypes

namespace AnalyticsKeys {

// These constants are pointers, so == between two of them compares addresses; go through
// std::string or std::string_view to compare the texts.
inline constexpr const char* Default = "default";
inline constexpr const char* Tutorial = "tutorial_level_step_name";
inline constexpr const char* TutorialKeyParam = "key";

namespace Levels {
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelFinish = "level_finish";
// The location pair ends in "started" and "completed" where the level pair ends in "start" and
// "finish", so neither pair can be built from the other by swapping the first word.
inline constexpr const char* LocationStart = "location_started";
inline constexpr const char* LocationFinish = "location_completed";
} // namespace Levels

namespace Levels::Parameters {
// AddLevelParameters fills this key and Number, Count, Loop, Type, Diff, Random and GameMode.
// LocationId, Result, Time, Progress and Score are not set there, so an event that needs them must
// add them itself.
inline constexpr const char* Level = "level_name";
inline constexpr const char* LocationId = "location_id";
inline constexpr const char* Number = "level_number";
inline constexpr const char* Count = "level_count";
inline constexpr const char* Loop = "level_loop";
inline constexpr const char* Type = "level_type";
inline constexpr const char* Diff = "level_diff";
inline constexpr const char* Random = "level_random";
inline constexpr const char* GameMode = "game_mode";
inline constexpr const char* Result = "result";
inline constexpr const char* Time = "time";
inline constexpr const char* Progress = "progress";
inline constexpr const char* Score = "score";
} // namespace Levels::Parameters

namespace Levels::Values {
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Leave = "leave";
// The text sent is "restart", so that is the word to look for in reports.
inline constexpr const char* Reload = "restart";
} // namespace Levels::Values

namespace Levels::GameMode {
// A value, not a key: the key "game_mode" is Parameters::GameMode, while GameMode directly under
// Levels is this namespace.
inline constexpr const char* Classic = "classic";
} // namespace Levels::GameMode

namespace Levels::LevelDifficulties {
// AddLevelParameters passes LevelDiff on as it comes and does not check it against these three.
inline constexpr const char* Easy = "easy";
inline constexpr const char* Normal = "normal";
inline constexpr const char* Hard = "hard";
} // namespace Levels::LevelDifficulties

namespace RateUs {
inline constexpr const char* RateUsEvent = "rate_us";
} // namespace RateUs

namespace RateUs::Parameters {
inline constexpr const char* Reason = "show_reason";
inline constexpr const char* Result = "rate_result";
} // namespace RateUs::Parameters

namespace RateUs::Values {
// A number where its neighbours are text, so it enters a parameter map as an integer, like the 5
// in {"stars", 5}.
inline constexpr int CloseMark = 0;
inline constexpr const char* IdleShow = "idle_show";
// Starts with the whole text of IdleShow, so a test by prefix would count both.
inline constexpr const char* IdleShowRepeat = "idle_show_repeat";
} // namespace RateUs::Values

namespace Ads {
inline constexpr const char* VideoAdsAvailable = "video_ads_available";
inline constexpr const char* VideoAdsStarted = "video_ads_started";
inline constexpr const char* VideoAdsWatch = "video_ads_watch";
} // namespace Ads

namespace Ads::Parameters {
inline constexpr const char* AdType = "ad_type";
inline constexpr const char* Placement = "placement";
// The same text as Levels::Parameters::Result, so only the event name tells an ad's result from a
// level's.
inline constexpr const char* Result = "result";
inline constexpr const char* Connection = "connection";
} // namespace Ads::Parameters

namespace Ads::AdTryShowResult {
inline constexpr const char* Success = "success";
inline constexpr const char* NotAvailable = "not_available";
} // namespace Ads::AdTryShowResult

namespace Ads::AdShowedResult {
inline constexpr const char* Watched = "watched";
inline constexpr const char* Canceled = "canceled";
inline constexpr const char* Clicked = "clicked";
inline constexpr const char* Start = "start";
} // namespace Ads::AdShowedResult

namespace Ads::Placement {
inline constexpr const char* SkipDailyMission = "skip_daily_mission";
} // namespace Ads::Placement

namespace Skins {
inline constexpr const char* SkinUnlock = "skin_unlock";
inline constexpr const char* SkinType = "skin_type";
inline constexpr const char* SkinName = "skin_name";
inline constexpr const char* SkinRarity = "skin_rarity";
inline constexpr const char* UnlockType = "unlock_type";
} // namespace Skins

namespace Skins::UnlockSkinTypes {
// Within this namespace the plain name Default means this constant and hides
// AnalyticsKeys::Default. Both hold the same text, but a change to one leaves the other as it was.
inline constexpr const char* Default = "default";
inline constexpr const char* RandomAds = "random_ads";
inline constexpr const char* SpecificAds = "specific_ads";
inline constexpr const char* RandomCurrency = "random_currency";
inline constexpr const char* SpecificCurrency = "specific_currency";
inline constexpr const char* PercentProgress = "percent_progress";
inline constexpr const char* ChestRoom = "chest_room";
inline constexpr const char* Chest = "chest";
inline constexpr const char* FacebookFollow = "facebook_follow";
inline constexpr const char* InstagramFollow = "instagram_follow";
inline constexpr const char* TwitterFollow = "twitter_follow";
} // namespace Skins::UnlockSkinTypes

namespace Purchase {
// An in-app purchase goes out as "payment_succeed"; the text "purchase" is the event name in
// AdRevenue, so the two are easily confused in reports.
inline constexpr const char* EventName = "payment_succeed";
} // namespace Purchase

namespace Purchase::Parameters {
inline constexpr const char* InappId = "inapp_id";
inline constexpr const char* Currency = "currency";
// AppmetricaAnalyticsImplementation puts LocalizedPriceString under this key and gives
// LocalizedPrice to ReportRevenue instead.
inline constexpr const char* Price = "price";
inline constexpr const char* InappType = "inapp_type";
} // namespace Purchase::Parameters

namespace AdRevenue {
inline constexpr const char* EventName = "purchase";
} // namespace AdRevenue

namespace AdRevenue::Parameters {
// The keys of this group with two words are in camel case, unlike the underscores used in the
// other groups, and must be matched exactly.
inline constexpr const char* AdUnitIdentifier = "adUnitIdentifier";
inline constexpr const char* Currency = "currency";
inline constexpr const char* NetworkName = "networkName";
inline constexpr const char* Value = "value";
inline constexpr const char* Location = "location";
inline constexpr const char* Placement = "placement";
} // namespace AdRevenue::Parameters

} // namespace AnalyticsKeys

} // namespace framework
