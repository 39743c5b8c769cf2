/*
 * Checks the skin lists of a config and can collect every available skin. A bad default list
 * throws once the asset has loaded, while the id and progress checks only gather text, which
 * ValidateSkinsList turns into one log entry. The gathering carries on after a problem, so one run
 * can report several.
 */
#include "framework/economy/skins/skins_resources_config.h"

#include "framework/economy/skins/skin_interfaces.h"

namespace framework {

// The id is read through the skin first, so it must not be null.
SkinValue::SkinValue(const Ref<ISkinReward>& skin) : SkinValue(skin->Id()) {
    Reward = skin;
}

void SkinsResourcesConfig::WhenLoaded() {
    if (_defaultSkins.empty())
        throw ContentError("defaultSkins needs at least one skin");
    // The null test comes first, so a null default is refused even if the available list holds a
    // null too.
    for (const Ref<RewardSO>& skin : _defaultSkins)
        if (!skin || std::ranges::find(_availableSkins, skin) == _availableSkins.end())
            throw ContentError("each of the defaultSkins must be among the availableSkins");
}

void SkinsResourcesConfig::UnlockAll() {
    for (const Ref<RewardSO>& skin : _availableSkins)
        skin->Collect();
}

void SkinsResourcesConfig::ValidateSkinsList() {
    const std::string result = ValidateSkinsListWithResult();
    if (result.empty())
        LogInfo("All Right");
    else
        LogError("{}", result);
}

std::string SkinsResourcesConfig::ValidateSkinsListWithResult() {
    std::string text;
    OrderedMap<std::string, Ref<ISkinReward>> ids;
    for (size_t i = 0; i < _availableSkins.size(); ++i) {
        const Ref<ISkinReward> skin = _availableSkins[i].As<ISkinReward>();
        if (!skin) {
            text += FormatText("{0} in index {1} in not SkinRewardSO\n", _availableSkins[i]->Asset::Name(), i);
            continue;
        }
        // The first holder of an id stays in the map: three skins sharing one id give two lines,
        // both naming the first.
        if (const Ref<ISkinReward>* found = ids.Find(skin->Id()))
            text += "Duplicate id: " + skin->Id() + " in '" + (*found)->SkinAssetName() + "' and '" +
                    skin->SkinAssetName() + "'\n";
        else
            ids[skin->Id()] = skin;
    }
    for (const auto* list : {&_firstPriorityProgressSkins, &_availableProgressSkins})
        for (const Ref<RewardSO>& reward : *list) {
            const Ref<ISkinReward> skin = reward.As<ISkinReward>();
            // A percent entry whose value is still 0 counts as not set up, and so does a reward
            // that is no ISkinReward.
            const bool hasProgress =
                skin && std::ranges::any_of(skin->SkinGetInfos(), [](const SkinProgressInfo& info) {
                    return info.Type == SkinGetType::PercentProgress && info.Value != 0;
                });
            if (!hasProgress)
                text += "No setup progress info in progress skin " + reward->Asset::Name() + "\n";
        }
    return text;
}

} // namespace framework
