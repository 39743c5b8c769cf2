// Small configuration assets that many classes read.
#pragma once

#include "engine/assets/localization.h"
#include "engine/core/curve.h"
#include "framework/runtime/singleton.h"
#include "framework/values/multi_platform_info.h"

namespace framework {

/// The terms of the framework's own texts.
class TextsSettings : public Asset {
public:
    // These public fields hold the bare term, with no translation applied; the private names below
    // are handed out only through getters that translate.
    std::string LevelFormat = "Level {0}";
    std::string BonusLevel = "Bonus Level";
    std::string BonusLevelFormat = "Bonus Level {0}";
    std::string DayFormat = "Day {0}";
    std::string CurrencyReward = "Reward {0}";
    std::string CurrencyAdditionalReward = "+{0}";
    std::string ChestText = "Chest";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";

    // Translated at each call and not stored here.
    std::string PlayerDefaultNameTranslate() const { return Translate(_playerDefaultName); }
    std::string DaysTimeNameTranslate() const { return Translate(_daysTimeName); }
    std::string HoursTimeNameTranslate() const { return Translate(_hoursTimeName); }
    std::string MinutesTimeNameTranslate() const { return Translate(_minutesTimeName); }
    std::string SecondsTimeNameTranslate() const { return Translate(_secondsTimeName); }

private:
    std::string _playerDefaultName = "Player";
    std::string _daysTimeName = "d", _hoursTimeName = "h", _minutesTimeName = "m", _secondsTimeName = "s";

    // The lists are the bases, then the public, protected and private members. A new field must be
    // added to its list, or code that works from the description will not see it.
    BOOST_DESCRIBE_CLASS(TextsSettings, (Asset),
                         (LevelFormat, BonusLevel, BonusLevelFormat, DayFormat, CurrencyReward,
                          CurrencyAdditionalReward, ChestText, UnlockRandomFormat, GetMoneyForAd, ChestRoomInfo,
                          Unlocked, Use, Used, Play),
                         (), (_playerDefaultName, _daysTimeName, _hoursTimeName, _minutesTimeName, _secondsTimeName))
};

class UrlConfig : public Asset {
public:
    // Returned by reference, so a caller that outlives this asset must copy it.
    const std::string& Link() const { return _link.Value(); }
    /// Does nothing for an empty link.
    void OpenLink() const;

private:
    MultiPlatformStringInfo _link;

    BOOST_DESCRIBE_CLASS(UrlConfig, (Asset), (), (), (_link))
};

class CurvesStorage : public ScriptableSingleton<CurvesStorage> {
public:
    Curve PingPong;

    BOOST_DESCRIBE_CLASS(CurvesStorage, (Asset), (PingPong), (), ())
};

/// One class of devices.
struct DeviceSpecificInfo {
    std::string QualityName;
    // The choice of a class does not look at this flag; it goes by MaxSystemMemory alone.
    bool ShouldConsiderWeak = false;
    // May be empty: ApplyQuality then sets only the quality level.
    Ref<Asset> PipelineAsset;
    /// In megabytes; a device with just that much belongs to the next class.
    float MaxSystemMemory = 0;

    BOOST_DESCRIBE_CLASS(DeviceSpecificInfo, (), (QualityName, ShouldConsiderWeak, PipelineAsset, MaxSystemMemory), (),
                         ())
};

// Holds the classes and remembers which one was chosen. The references that it returns point into
// QualityInfos, so a change to that vector can leave them dangling.
class DeviceSpecificSettingsStorage : public Asset {
public:
    /// By rising memory, and not empty.
    std::vector<DeviceSpecificInfo> QualityInfos;

    /// Chosen at the first call.
    const DeviceSpecificInfo& CurrentDeviceSpecific();
    // Chooses afresh and overwrites the remembered index, so call it after changing QualityInfos.
    const DeviceSpecificInfo& CalculateQuality();
    /// -1 before the choice.
    int QualityIndex() const { return _qualityIndex; }

    // Throws ContentError for an empty or falling list. Equal limits pass, but with 2000, 2000 and
    // 4000 the middle class is never chosen.
    void Validate() const;

private:
    int _qualityIndex = -1;

    // The chosen index is left out, as it is worked out on the running device.
    BOOST_DESCRIBE_CLASS(DeviceSpecificSettingsStorage, (Asset), (QualityInfos), (), ())
};

using MultiPlatformDeviceSpecificSettingsStorage = MultiPlatformInfo<Ref<DeviceSpecificSettingsStorage>>;

namespace QualityUtility {

void ApplyQuality(DeviceSpecificSettingsStorage& storage);
// The index is not checked against the info; it goes straight into the quality level.
void ApplyQuality(const DeviceSpecificInfo& info, int index);

} // namespace QualityUtility

} // namespace framework
