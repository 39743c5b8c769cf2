// The skins of one kind: those every player owns, all of them, and those that percent progress can earn.
#pragma once

#include "framework/economy/rewards/reward_so.h"

namespace framework {

class SkinsResourcesConfig : public Asset {
public:
    /// Every player owns these; the first is the fallback skin in use.
    const std::vector<Ref<RewardSO>>& DefaultSkins() const { return _defaultSkins; }
    /// The look-up list for ids.
    const std::vector<Ref<RewardSO>>& AvailableSkins() const { return _availableSkins; }
    const std::vector<Ref<RewardSO>>& FirstPriorityProgressSkins() const { return _firstPriorityProgressSkins; }
    const std::vector<Ref<RewardSO>>& AvailableProgressSkins() const { return _availableProgressSkins; }

    /// Collects every skin, in list order; only while the game runs.
    void UnlockAll();
    /// Logs "All Right", or what is wrong as an error.
    void ValidateSkinsList();
    /// Empty when all is well.
    std::string ValidateSkinsListWithResult();

private:
    /// A kind without a default skin could put nothing in use.
    void WhenLoaded() override;

    std::vector<Ref<RewardSO>> _defaultSkins;
    std::vector<Ref<RewardSO>> _availableSkins;
    std::vector<Ref<RewardSO>> _firstPriorityProgressSkins;
    std::vector<Ref<RewardSO>> _availableProgressSkins;
    /// Buttons of the authoring tool, with no part at run time.
    bool _unlockAllButtonField = false, _validateListButtonField = false;

    BOOST_DESCRIBE_CLASS(SkinsResourcesConfig, (Asset), (), (),
                         (_defaultSkins, _availableSkins, _firstPriorityProgressSkins, _availableProgressSkins,
                          _unlockAllButtonField, _validateListButtonField))
};

} // namespace framework
