// What the shop, the progress panels and the previews know of a skin and of its handler, whatever the skin's kind.
#pragma once

#include "engine/render/sprite.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/economy/skins/skin_values.h"

namespace framework {

class ISkinHandler;

/// The look of a skin, which the appliers put on a model; its kinds say what they change.
class SkinInfo : public Object {
    BOOST_DESCRIBE_CLASS(SkinInfo, (Object), (), (), ())
};

class ISkinReward {
public:
    /// After every write of IsNew.
    Event<> OnNewChangedEvent;

    virtual ~ISkinReward() = default;

    virtual std::string SkinType() = 0;
    virtual std::string UnlockType() = 0;
    virtual void SetUnlockType(std::string unlockType) = 0;
    virtual bool IsNew() = 0;
    virtual void SetIsNew(bool isNew) = 0;
    virtual std::string Id() = 0;
    /// The asset's own name, unlike the reward's.
    virtual std::string SkinAssetName() = 0;
    virtual int ProgressSkinValue() = 0;
    /// A term.
    virtual std::string Text() = 0;
    virtual bool IsUsed() = 0;
    virtual bool IsDefault() = 0;
    virtual void SetIsDefault(bool isDefault) = 0;
    virtual Ref<Sprite> GetSprite() = 0;
    virtual Ref<Sprite> InactiveSprite() = 0;
    /// The main requirement.
    virtual SkinProgressInfo GetInfo() = 0;
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() = 0;
    virtual Ref<framework::SkinInfo> GetSkinInfo() = 0;
    virtual SkinValue GetSkinValue() = 0;
    virtual SkinState CurrentSkinState() = 0;
    virtual Ref<ISkinHandler> SkinHandler() = 0;
    /// The saved progress of that kind, or the zero value.
    virtual SkinProgressInfo GetSkinProgressInfo(SkinGetType type) = 0;
    /// The first requirement of that kind, or the zero value.
    virtual SkinProgressInfo GetSkinInfo(SkinGetType type) = 0;
    virtual bool IsProgressCompleted(SkinGetType type) = 0;
    virtual void Collect(SkinValue info, bool shouldCollectAfterComplete) = 0;
    virtual void Collect() = 0;
    virtual void UnCollect() = 0;
    virtual void ResetProgressSkin() = 0;
    virtual void Use() = 0;
    virtual void SkinCollected() = 0;
    virtual void AddSkinProgressValue(int progress) = 0;
};

class ISkinHandler {
public:
    Event<Ref<ISkinReward>> OnChangeUsedSkin;
    Event<> OnChangeAnyNew;
    Event<Ref<ISkinReward>> OnAddNewSkin;

    virtual ~ISkinHandler() = default;

    virtual Ref<ISkinReward> UsedSkinReward() = 0;
    virtual const std::vector<std::string>& PurchasedSkins() = 0;
    virtual std::vector<Ref<RewardSO>> AvailableSkins() = 0;
    virtual std::vector<Ref<RewardSO>> NotPurchasedSkins() = 0;
    virtual std::string SkinType() = 0;
    virtual bool HasAnyNewSkin() = 0;
    virtual void AddResource(SkinValue addData) = 0;
    virtual void RemoveResource(SkinValue removeData) = 0;
    virtual void RemoveSkinFromProgress(const std::string& id) = 0;
    virtual void CheckDefaultPurchased() = 0;
    virtual void UseDefault() = 0;
    virtual bool HasResource(const SkinValue& value) = 0;
    virtual bool HasResource(const std::string& id) = 0;
    virtual void Use(const std::string& skinId) = 0;
    virtual bool IsNew(const std::string& skinId) = 0;
    virtual void SetNew(const std::string& skinId, bool value) = 0;
    virtual SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) = 0;
    virtual void UnlockRandom() = 0;
    virtual void UnlockAll() = 0;
    virtual void ResetToDefault() = 0;
    virtual std::string ValidateSkins() = 0;
    virtual Ref<ISkinReward> GetProgressSkin() = 0;
    virtual Ref<ISkinReward> SkinForId(const std::string& id) = 0;
};

} // namespace framework
