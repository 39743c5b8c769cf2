// A reward is an asset that knows how to show and to grant itself. Like every asset it is shared, and so is whatever is
// set on it at run time.
#pragma once

#include "engine/render/sprite.h"
#include "framework/economy/rewards/reward_types.h"
#include "framework/economy/rewards/reward_ui_element_base.h"

namespace framework {

struct RewardUiInfo {
    std::string Tag;
    Ref<RewardUIElementBase> UIElement;

    BOOST_DESCRIBE_CLASS(RewardUiInfo, (), (Tag, UIElement), (), ())
};

/// The getters are not const: a composite reward picks its member when it is first asked.
class RewardSO : public Asset {
public:
    /// The template of its view.
    virtual Ref<RewardUIElementBase> UiElement() { return _uiElement; }
    /// The default view for an empty or unknown tag.
    virtual Ref<RewardUIElementBase> GetUiElement(std::string_view tag);
    virtual bool CanCollect() = 0;
    virtual float RewardWeight() = 0;
    virtual std::string RewardType() = 0;
    virtual Ref<Sprite> GetSprite() { return _sprite; }
    virtual std::string Text() = 0;
    /// What the player reads; the file's name is `Asset::Name`.
    virtual std::string Name() { return Text(); }
    virtual std::string Id() { return Text(); }

    virtual void Collect() = 0;
    virtual void UnCollect() = 0;
    virtual void Use() {}
    /// Collects once with `value` in place of the multiplier.
    virtual void CollectValue(double value);

    double RewardMultiplier() const { return _rewardMultiplier; }
    void SetRewardMultiplier(double multiplier) { _rewardMultiplier = multiplier; }

private:
    Ref<Sprite> _sprite;
    Ref<RewardUIElementBase> _uiElement;
    std::vector<RewardUiInfo> _additionalUiInfos;

    double _rewardMultiplier = 1;

    BOOST_DESCRIBE_CLASS(RewardSO, (Asset), (), (), (_sprite, _uiElement, _additionalUiInfos))
};

/// A reward that adds a D to the handler H.
template <class H, class D>
class CustomizableRewardSO : public RewardSO {
public:
    virtual Ref<H> Handler() = 0;
    virtual D DataForAdd() = 0;

    void Collect() override { Handler()->AddResource(DataForAdd()); }
    void UnCollect() override { Handler()->RemoveResource(DataForAdd()); }
};

struct CommonRewardEntityList {
    std::vector<CommonRewardEntity> Rewards;

    BOOST_DESCRIBE_CLASS(CommonRewardEntityList, (), (Rewards), (), ())
};

namespace ResourceUtils {

/// The first `count` collectable rewards in the order of their weights; equal weights keep their places.
template <class T, class Order>
std::vector<Ref<T>> RankRewards(std::vector<Ref<T>> rewards, int count, Order order) {
    std::erase_if(rewards, [](const Ref<T>& reward) { return !reward->CanCollect(); });
    std::ranges::stable_sort(rewards, order, [](const Ref<T>& reward) { return reward->RewardWeight(); });
    rewards.resize(std::min<size_t>(rewards.size(), std::max(count, 0)));
    return rewards;
}

template <class T>
std::vector<Ref<T>> BestReward(std::vector<Ref<T>> rewards, int count) {
    return RankRewards(std::move(rewards), count, std::greater());
}

template <class T>
std::vector<Ref<T>> WorstReward(std::vector<Ref<T>> rewards, int count) {
    return RankRewards(std::move(rewards), count, std::less());
}

} // namespace ResourceUtils

} // namespace framework
