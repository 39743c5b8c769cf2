// Deep links: keys that the platform hands to the game, each running the action configured for it. The one kind of
// action grants a reward once per device.
#pragma once

#include "framework/economy/rewards/reward_so.h"
#include "framework/runtime/singleton.h"
#include "framework/save/tolmira_save_data.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

class ResourceDeepLinkSaveData : public TolmiraSaveData {
public:
    /// By key; a missing key was never collected.
    SafeDictionary<std::string, bool> CollectedList;

    BOOST_DESCRIBE_CLASS(ResourceDeepLinkSaveData, (), (CollectedList), (), ())
};

class DeepLinkImplementation : public Asset {
public:
    const std::string& Key() const { return _key; }
    /// Saved under the key.
    bool IsCollected() const;
    void SetIsCollected(bool isCollected);
    Ref<ResourceDeepLinkSaveData> Data() const;

    virtual void Apply() = 0;

protected:
    /// A link with an empty key could never be handled, so it is refused.
    void WhenLoaded() override;

private:
    std::string _key;

    BOOST_DESCRIBE_CLASS(DeepLinkImplementation, (Asset), (), (), (_key))
};

/// Grants its reward the first time, and nothing after.
class ResourceDeepLinkImplementation : public DeepLinkImplementation {
public:
    const Ref<RewardSO>& Reward() const { return _reward; }

    void Apply() override;

private:
    Required<RewardSO> _reward;
    /// Also uses the reward, as a skin reward puts the skin on.
    bool _shouldUse = true;

    BOOST_DESCRIBE_CLASS(ResourceDeepLinkImplementation, (DeepLinkImplementation), (), (), (_reward, _shouldUse))
};

/// Hears the platform's links from its creation on, also one that started the game.
class DeepLinkHandler : public SingletonMonoBehaviourResource<DeepLinkHandler> {
public:
    static constexpr const char* DebugTag = "DeepLinkHandler: ";

    void Initialize() override;

    /// The first one with exactly that key; empty when there is none.
    Ref<DeepLinkImplementation> GetImplementation(std::string_view key) const;
    /// A key without an implementation is ignored.
    void HandleDeepLink(const std::string& value);

private:
    std::vector<Required<DeepLinkImplementation>> _implementations;

    BOOST_DESCRIBE_CLASS(DeepLinkHandler, (SingletonMonoBehaviourResource<DeepLinkHandler>), (), (), (_implementations))
};

} // namespace framework
