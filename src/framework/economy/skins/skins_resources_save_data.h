// What a player owns of one kind of skin, and the example kind's file.
#pragma once

#include "framework/economy/skins/skin_values.h"
#include "framework/save/tolmira_save_data.h"

namespace framework {

class SkinsResourcesSaveData : public TolmiraSaveData {
public:
    /// By skin id, one entry for each unlock kind; only for skins not yet obtained.
    OrderedMap<std::string, std::vector<SkinProgressInfo>> ProgressSkins;
    /// In the order obtained.
    std::vector<std::string> PurchasedSkins;
    std::string UsedSkin;
    /// The current progress skin.
    std::string LastProgressRewardId;
    /// True while a skin has not been seen.
    OrderedMap<std::string, bool> IsNewSkins;

    /// The prefix of the previous save system's keys.
    virtual std::string OldKey() const = 0;
    void SaveMigrate() override;

    BOOST_DESCRIBE_CLASS(SkinsResourcesSaveData, (),
                         (ProgressSkins, PurchasedSkins, UsedSkin, LastProgressRewardId, IsNewSkins), (), ())
};

class ExampleSkinSaveData : public SkinsResourcesSaveData {
public:
    std::string OldKey() const override { return "example"; }

    BOOST_DESCRIBE_CLASS(ExampleSkinSaveData, (SkinsResourcesSaveData), (), (), ())
};

} // namespace framework
