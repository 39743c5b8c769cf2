// A kind of skin is a handler singleton that owns the player's skins in a save-data class, and one reward asset per
// skin. Both are templates on the handler's own class; `example_skin.h` names the one kind of the game.
#pragma once

#include "framework/economy/currencies/resource_handler.h"
#include "framework/economy/skins/skin_interfaces.h"
#include "framework/economy/skins/skins_resources_config.h"
#include "framework/economy/skins/skins_resources_save_data.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/utils/list_utills.h"

namespace framework {

/// One skin. U is the handler of its kind.
template <class U>
class SkinRewardSO : public CustomizableRewardSO<U, SkinValue>, public ISkinReward {
public:
    // Ownership alone decides this. NotPurchasedSkins and RefreshProgressSkin rely on it to leave
    // out the skins the player has.
    bool CanCollect() override { return !Handler()->HasResource(Id()); }
    float RewardWeight() override { return _weight; }
    std::string RewardType() override { return _skinType; }
    // ISkinReward is not related to RewardSO, so its pure virtual needs an override here although
    // RewardSO already has a sprite. Collect and UnCollect forward to the base for the same
    // reason.
    Ref<Sprite> GetSprite() override { return RewardSO::GetSprite(); }
    std::string Text() override { return _skinName; }
    std::string Id() override { return _skin.SkinId; }
    void Use() override {
        RewardSO::Use();
        Handler()->Use(Id());
    }
    Ref<U> Handler() override { return U::Instance(); }
    // The amount stays 0, which AddResource reads as the skin itself. Passing the asset along lets
    // AddSkin read its default flag and its text without a search.
    SkinValue DataForAdd() override {
        SkinValue value(_skin.SkinId);
        value.Reward = this;
        value.UnlockType = _skin.UnlockType.empty() ? AnalyticsKeys::Skins::UnlockSkinTypes::Default : _skin.UnlockType;
        return value;
    }
    void Collect() override { CustomizableRewardSO<U, SkinValue>::Collect(); }
    void UnCollect() override { CustomizableRewardSO<U, SkinValue>::UnCollect(); }

    std::string SkinType() override { return _skinType; }
    std::string UnlockType() override { return _skin.UnlockType; }
    void SetUnlockType(std::string unlockType) override { _skin.UnlockType = std::move(unlockType); }
    bool IsNew() override { return Handler()->IsNew(Id()); }
    // Raises the event even when SetNew leaves the flag as it was, so a listener must read IsNew
    // again.
    void SetIsNew(bool isNew) override {
        Handler()->SetNew(Id(), isNew);
        OnNewChangedEvent.Raise();
    }
    std::string SkinAssetName() override { return Asset::Name(); }
    int ProgressSkinValue() override { return GetSkinProgressInfo(SkinGetType::PercentProgress).Value; }
    bool IsUsed() override { return Handler()->UsedSkin() == Id(); }
    bool IsDefault() override { return _isDefault; }
    void SetIsDefault(bool isDefault) override { _isDefault = isDefault; }
    Ref<Sprite> InactiveSprite() override { return _inactiveSprite; }
    SkinProgressInfo GetInfo() override { return _skinGetInfos.empty() ? SkinProgressInfo{} : _skinGetInfos.front(); }
    const std::vector<SkinProgressInfo>& SkinGetInfos() override { return _skinGetInfos; }
    Ref<framework::SkinInfo> GetSkinInfo() override { return {}; }
    SkinValue GetSkinValue() override { return _skin; }
    // Ownership is checked first, so a skin that is in use but not purchased reports Locked.
    SkinState CurrentSkinState() override {
        if (!Handler()->HasResource(Id()))
            return SkinState::Locked;
        return Handler()->UsedSkin() == Id() ? SkinState::Used : SkinState::Unlocked;
    }
    Ref<ISkinHandler> SkinHandler() override { return Handler(); }
    // The handler looks only at the id and the kind. Without a saved entry the result is the zero
    // value, whose Type is MainCurrency whatever kind was asked for.
    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) override {
        SkinValue value(Id());
        value.Progress.Type = type;
        return Handler()->GetSkinProgressInfo(value);
    }
    SkinProgressInfo GetSkinInfo(SkinGetType type) override {
        for (const SkinProgressInfo& info : _skinGetInfos)
            if (info.Type == type)
                return info;
        return {};
    }
    bool IsProgressCompleted(SkinGetType type) override {
        // With a requirement of 100, saved progress of 70 is not enough and 100 is. A kind with
        // neither a requirement nor progress compares 0 with 0 and counts as completed.
        return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
    }
    // The caller's id and reward are overwritten with this skin's own, so one value can be handed
    // to several skins.
    void Collect(SkinValue info, bool shouldCollectAfterComplete) override {
        info.SkinId = Id();
        info.Reward = this;
        // Kept on the asset because DataForAdd takes the unlock type from there: a skin completed
        // by this progress then carries this type and not an earlier one.
        SetUnlockType(info.UnlockType);
        Handler()->AddResource(info);
        if (shouldCollectAfterComplete)
            TryCollect(info.Progress.Type);
    }
    void TryCollect(SkinGetType type) {
        if (IsProgressCompleted(type))
            Collect();
    }
    void ResetProgressSkin() override { Handler()->RemoveSkinFromProgress(Id()); }
    void SkinCollected() override {}
    // Only saves the progress: reaching the requirement collects nothing here. The amount must not
    // be 0, which AddResource takes for the skin itself.
    void AddSkinProgressValue(int progress) override {
        Collect(SkinValue(progress, SkinGetType::PercentProgress,
                          AnalyticsKeys::Skins::UnlockSkinTypes::PercentProgress, false),
                false);
    }

    virtual std::string SkinRarity() { return _skinRarity; }

private:
    SkinValue _skin;
    std::string _skinName;
    std::string _skinType = SkinTypes::Default;
    // Before "::" the compiler looks up only namespaces and types, so the member function
    // SkinRarity does not hide the namespace here.
    std::string _skinRarity = SkinRarity::Common;
    float _weight = 0;
    Ref<Sprite> _inactiveSprite;
    // A single requirement of kind None and amount 0, which is met without any saved progress.
    std::vector<SkinProgressInfo> _skinGetInfos{{SkinGetType::None, 0}};
    // Run-time state that CheckDefaultPurchased sets anew, left out of the described members
    // below.
    bool _isDefault = false;

    BOOST_DESCRIBE_CLASS(SkinRewardSO, (RewardSO), (), (),
                         (_skin, _skinName, _skinType, _skinRarity, _weight, _inactiveSprite, _skinGetInfos))
};

/// A skin whose look is an SI.
template <class U, class SI>
class SkinRewardSOBase : public SkinRewardSO<U> {
public:
    // Declaring this override hides the overload that takes a SkinGetType; the using declaration
    // makes it visible again.
    Ref<framework::SkinInfo> GetSkinInfo() override { return Ref<SI>(_skinInfo.Get()); }
    using SkinRewardSO<U>::GetSkinInfo;
    Ref<SI> TypedSkinInfo() const { return Ref<SI>(_skinInfo.Get()); }

private:
    Owned<SI> _skinInfo;

    BOOST_DESCRIBE_CLASS(SkinRewardSOBase, (SkinRewardSO<U>), (), (), (_skinInfo))
};

/// Owns what the player has of one kind of skin. U is the handler's own class.
template <class U>
class SkinsResourcesHandler : public ResourceHandler<U, SkinValue>, public ISkinHandler {
public:
    /// Just before the skin in use changes.
    Event<> OnPreChangeUsedSkin;

    // Must run before the other methods, since they read the configuration and the save data
    // through the pointers set here.
    void Initialize() override;

    void AddResource(SkinValue addData) override;
    void RemoveResource(SkinValue removeData) override;

    Ref<ISkinReward> UsedSkinReward() override;
    // A live view of the save: collecting or removing a skin while iterating over it invalidates
    // the iterators, so copy the list first.
    const std::vector<std::string>& PurchasedSkins() override { return _saveData->PurchasedSkins; }
    std::vector<Ref<RewardSO>> AvailableSkins() override { return _config->AvailableSkins(); }
    std::vector<Ref<RewardSO>> NotPurchasedSkins() override;
    std::string SkinType() override { return _skinType; }
    void SetSkinType(std::string skinType) { _skinType = std::move(skinType); }
    bool HasAnyNewSkin() override;
    void RemoveSkinFromProgress(const std::string& id) override;
    void CheckDefaultPurchased() override;
    void UseDefault() override { _config->DefaultSkins().front()->Use(); }
    bool HasResource(const SkinValue& value) override { return HasResource(value.SkinId); }
    // An id may be stored more than once when CanAddExisted let it in, so any count above 0 means
    // owned.
    bool HasResource(const std::string& id) override { return std::ranges::count(PurchasedSkins(), id) > 0; }
    void Use(const std::string& skinId) override;
    bool IsNew(const std::string& skinId) override;
    void SetNew(const std::string& skinId, bool value) override;
    SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) override;
    void UnlockRandom() override;
    void UnlockAll() override { _config->UnlockAll(); }
    void ResetToDefault() override {
        if (const Ref<SkinRewardSO<U>> skin = DefaultSkin())
            skin->Use();
    }
    std::string ValidateSkins() override { return _config->ValidateSkinsListWithResult(); }
    Ref<ISkinReward> GetProgressSkin() override;
    Ref<ISkinReward> SkinForId(const std::string& id) override;

    const std::string& UsedSkin() const { return _saveData->UsedSkin; }
    // Only the first default counts: with another of the defaults in use this is false.
    bool IsUseDefaultSkin() { return DefaultSkin() && UsedSkin() == DefaultSkin()->Id(); }
    const Ref<SkinsResourcesConfig>& Config() const { return _config; }
    /// Null when the first default is another kind of reward.
    Ref<SkinRewardSO<U>> DefaultSkin() const { return _config->DefaultSkins().front().template As<SkinRewardSO<U>>(); }
    void ReturnSkinsToDefault();
    void AddSkin(SkinValue skin);
    Ref<ISkinReward> RefreshProgressSkin();

protected:
    void PostInitialize() override { CheckDefaultPurchased(); }

    virtual SkinsResourcesSaveData& SaveDataImpl() = 0;
    virtual std::string Prefix() const = 0;
    // AddSkin calls this before it sends the analytics event and raises OnAddNewSkin. An override
    // must call this version if the asset's own SkinCollected is still to run.
    virtual void SkinCollected(const Ref<ISkinReward>& skin) { skin->SkinCollected(); }

private:
    /// The look-up of a skin that AddSkin reports: its listed asset, else the one it came with.
    Ref<SkinRewardSO<U>> ListedOrOwnAsset(const SkinValue& skin);

    Ref<SkinsResourcesConfig> _config;
    // Not owned: the object that SaveDataImpl returns must outlive the use of this handler.
    SkinsResourcesSaveData* _saveData = nullptr;
    std::string _skinType;
};

template <class U>
void SkinsResourcesHandler<U>::Initialize() {
    _config = GetConfig<SkinsResourcesConfig>(Prefix());
    if (!_config)
        throw std::runtime_error("there is no skins configuration for \"" + Prefix() + "\"");
    _saveData = &SaveDataImpl();
    // The first available skin speaks for the whole kind. If there is none, or it is another kind
    // of reward, _skinType keeps its value.
    if (!AvailableSkins().empty())
        if (const Ref<ISkinReward> first = AvailableSkins().front().template As<ISkinReward>())
            _skinType = first->SkinType();
}

// IsUsed compares ids with the save, so a saved id that no available skin has falls back to the
// first default. The result is null if that default is another kind of reward.
template <class U>
Ref<ISkinReward> SkinsResourcesHandler<U>::UsedSkinReward() {
    for (const Ref<RewardSO>& reward : AvailableSkins())
        if (const Ref<ISkinReward> skin = reward.template As<ISkinReward>(); skin && skin->IsUsed())
            return skin;
    return DefaultSkin();
}

template <class U>
std::vector<Ref<RewardSO>> SkinsResourcesHandler<U>::NotPurchasedSkins() {
    std::vector<Ref<RewardSO>> skins;
    for (const Ref<RewardSO>& reward : AvailableSkins())
        if (reward->CanCollect())
            skins.push_back(reward);
    return skins;
}

template <class U>
bool SkinsResourcesHandler<U>::HasAnyNewSkin() {
    return std::ranges::any_of(_saveData->IsNewSkins, [](const auto& entry) { return entry.second; });
}

template <class U>
void SkinsResourcesHandler<U>::CheckDefaultPurchased() {
    const Ref<ISkinReward> used = UsedSkinReward();
    // Worked out before the loop, because collecting the defaults fills PurchasedSkins and would
    // hide that the player had nothing.
    const bool noChoice = PurchasedSkins().empty() || !used;
    // Stores the skin that was really found, so an id that is no longer available turns into the
    // first default's id here, without an event. The empty id makes the later Use see a change and
    // raise OnPreChangeUsedSkin.
    _saveData->UsedSkin = noChoice ? "" : used->Id();
    for (const Ref<RewardSO>& reward : AvailableSkins())
        if (const Ref<ISkinReward> skin = reward.template As<ISkinReward>())
            skin->SetIsDefault(false);
    const std::vector<Ref<RewardSO>> defaults = _config->DefaultSkins();
    for (size_t i = 0; i < defaults.size(); ++i) {
        const Ref<ISkinReward> skin = defaults[i].template As<ISkinReward>();
        if (skin) {
            skin->SetUnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::Default);
            // Has to come before Collect: a stored false sticks in SetNew, so the attempt of
            // AddSkin to mark the skin as new has no effect and defaults show no badge.
            skin->SetIsNew(false);
        }
        defaults[i]->Collect();
        if (skin) {
            // Set only after Collect, since AddSkin returns early for a reward already marked as
            // default and would skip the analytics event and OnAddNewSkin.
            skin->SetIsDefault(true);
            if (noChoice && i == 0)
                Use(skin->Id());
        }
    }
}

// An amount of 0 unlocks the skin; any other amount is added to the saved progress of its kind and
// never unlocks by itself, which is left to TryCollect.
template <class U>
void SkinsResourcesHandler<U>::AddResource(SkinValue addData) {
    if (addData.Progress.Value == 0) {
        AddSkin(std::move(addData));
        return;
    }
    std::vector<SkinProgressInfo>* found = _saveData->ProgressSkins.Find(addData.SkinId);
    if (!found) {
        _saveData->ProgressSkins[addData.SkinId] = {addData.Progress};
        return;
    }
    bool matched = false;
    for (SkinProgressInfo& info : *found)
        if (info.Type == addData.Progress.Type) {
            // With 30 saved for PercentProgress, adding 20 of that kind gives 50, while adding 1
            // of kind Ads leaves the 30 alone and appends a second entry. This keeps one entry per
            // kind.
            info.Value += addData.Progress.Value;
            matched = true;
        }
    if (!matched)
        found->push_back(addData.Progress);
}

template <class U>
Ref<SkinRewardSO<U>> SkinsResourcesHandler<U>::ListedOrOwnAsset(const SkinValue& skin) {
    // The listed asset wins over the reward that came with the value, even when both have the same
    // id; the latter is used only with a warning.
    for (const Ref<RewardSO>& reward : AvailableSkins())
        if (const Ref<SkinRewardSO<U>> listed = reward.template As<SkinRewardSO<U>>();
            listed && listed->Id() == skin.SkinId)
            return listed;
    if (const Ref<SkinRewardSO<U>> own = skin.Reward.template As<SkinRewardSO<U>>()) {
        LogWarning("{}: the skin \"{}\" is not among the available skins", TypeName<U>(), skin.SkinId);
        return own;
    }
    return {};
}

template <class U>
void SkinsResourcesHandler<U>::AddSkin(SkinValue skin) {
    if (!skin.CanAddExisted && HasResource(skin.SkinId))
        return;
    // The purchase is stored before the progress is dropped: RemoveSkinFromProgress may draw a new
    // progress skin, and that draw leaves out only skins already owned.
    _saveData->PurchasedSkins.push_back(skin.SkinId);
    RemoveSkinFromProgress(skin.SkinId);
    if (!skin.Reward)
        skin.Reward = SkinForId(skin.SkinId);
    // A default is owned from here on, but is neither marked as new nor reported.
    if (skin.Reward && skin.Reward->IsDefault())
        return;
    SetNew(skin.SkinId, true);
    const Ref<SkinRewardSO<U>> asset = ListedOrOwnAsset(skin);
    if (!asset)
        return;
    std::string type = asset->RewardType(), name = skin.Reward ? skin.Reward->Text() : asset->Text();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // plain char can hold for non-ASCII text.
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::tolower(c); });
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    AnalyticsParameters parameters;
    parameters[AnalyticsKeys::Skins::SkinType] = type;
    parameters[AnalyticsKeys::Skins::SkinName] = name;
    parameters[AnalyticsKeys::Skins::SkinRarity] = asset->SkinRarity();
    parameters[AnalyticsKeys::Skins::UnlockType] = skin.UnlockType.empty() ? std::string("debug") : skin.UnlockType;
    SkinCollected(asset);
    AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::Skins::SkinUnlock, parameters, AnalyticsType::CustomEvents);
    OnAddNewSkin.Raise(asset);
}

// Erases one entry of the id, so a skin stored twice stays owned. UsedSkin is not touched.
template <class U>
void SkinsResourcesHandler<U>::RemoveResource(SkinValue removeData) {
    std::vector<std::string>& purchased = _saveData->PurchasedSkins;
    if (const auto found = std::ranges::find(purchased, removeData.SkinId); found != purchased.end())
        purchased.erase(found);
    // Erasing the entry, rather than setting it to false, lets the skin be marked as new if it is
    // added again.
    if (_saveData->IsNewSkins.erase(removeData.SkinId))
        OnChangeAnyNew.Raise();
    RemoveSkinFromProgress(removeData.SkinId);
}

template <class U>
void SkinsResourcesHandler<U>::RemoveSkinFromProgress(const std::string& id) {
    _saveData->ProgressSkins.erase(id);
    // The saved choice must not keep pointing at a skin whose progress has just been dropped, so
    // another is drawn at once.
    if (_saveData->LastProgressRewardId == id)
        RefreshProgressSkin();
}

template <class U>
void SkinsResourcesHandler<U>::ReturnSkinsToDefault() {
    _saveData->PurchasedSkins.clear();
    _saveData->ProgressSkins.clear();
    // With nothing purchased, CheckDefaultPurchased collects the defaults again and puts the first
    // one in use.
    _saveData->UsedSkin = "";
    CheckDefaultPurchased();
}

// Ownership is not checked here. Choosing the skin already in use skips OnPreChangeUsedSkin but
// still raises OnChangeUsedSkin, so listeners can apply the look again.
template <class U>
void SkinsResourcesHandler<U>::Use(const std::string& skinId) {
    if (_saveData->UsedSkin != skinId) {
        OnPreChangeUsedSkin.Raise();
        _saveData->UsedSkin = skinId;
    }
    OnChangeUsedSkin.Raise(UsedSkinReward());
}

template <class U>
bool SkinsResourcesHandler<U>::IsNew(const std::string& skinId) {
    const bool* found = _saveData->IsNewSkins.Find(skinId);
    return found && *found;
}

template <class U>
void SkinsResourcesHandler<U>::SetNew(const std::string& skinId, bool value) {
    // A flag goes from absent to true to false and stays there: once a skin has been seen, a later
    // true is ignored until RemoveResource erases the entry.
    if (const bool* found = _saveData->IsNewSkins.Find(skinId); found && !*found)
        return;
    _saveData->IsNewSkins[skinId] = value;
    OnChangeAnyNew.Raise();
}

template <class U>
SkinProgressInfo SkinsResourcesHandler<U>::GetSkinProgressInfo(const SkinValue& skin) {
    if (const std::vector<SkinProgressInfo>* found = _saveData->ProgressSkins.Find(skin.SkinId))
        for (const SkinProgressInfo& info : *found)
            if (info.Type == skin.Progress.Type)
                return info;
    return {};
}

// Keeps returning the remembered skin, so that progress builds up on one skin, and draws another
// only when none is remembered or the remembered one is in neither list.
template <class U>
Ref<ISkinReward> SkinsResourcesHandler<U>::GetProgressSkin() {
    const std::string& id = _saveData->LastProgressRewardId;
    if (id.empty())
        return RefreshProgressSkin();
    for (const auto* list : {&_config->FirstPriorityProgressSkins(), &_config->AvailableProgressSkins()})
        for (const Ref<RewardSO>& reward : *list)
            if (const Ref<ISkinReward> skin = reward.template As<ISkinReward>(); skin && skin->Id() == id)
                return skin;
    return RefreshProgressSkin();
}

template <class U>
Ref<ISkinReward> SkinsResourcesHandler<U>::RefreshProgressSkin() {
    std::vector<Ref<ISkinReward>> first, other;
    Ref<ISkinReward> last;
    const auto gather = [&](const std::vector<Ref<RewardSO>>& list, std::vector<Ref<ISkinReward>>& into) {
        for (const Ref<RewardSO>& reward : list) {
            const Ref<ISkinReward> skin = reward.template As<ISkinReward>();
            if (!skin || !reward->CanCollect())
                continue;
            // The previous choice is set aside so that it does not come up twice in a row.
            if (skin->Id() == _saveData->LastProgressRewardId)
                last = skin;
            else
                into.push_back(skin);
        }
    };
    gather(_config->FirstPriorityProgressSkins(), first);
    gather(_config->AvailableProgressSkins(), other);
    // If the previous choice is A and the other list holds A and B, B is drawn; if only A is left,
    // A comes back. Priority skins still go first, when there are any besides A.
    if (last && other.empty())
        other = {last};
    const Ref<ISkinReward> chosen = ListUtills::GetRandomElement(first.empty() ? other : first);
    // A null choice empties the id, which makes the next GetProgressSkin draw again.
    _saveData->LastProgressRewardId = chosen ? chosen->Id() : "";
    return chosen;
}

template <class U>
void SkinsResourcesHandler<U>::UnlockRandom() {
    const std::vector<Ref<RewardSO>> locked = NotPurchasedSkins();
    // Goes through the reward's own Collect rather than AddSkin, so the reward supplies its data
    // itself. With everything owned, nothing happens.
    if (!locked.empty())
        ListUtills::GetRandomElement(locked)->Collect();
}

template <class U>
Ref<ISkinReward> SkinsResourcesHandler<U>::SkinForId(const std::string& id) {
    for (const Ref<RewardSO>& reward : AvailableSkins())
        if (const Ref<ISkinReward> skin = reward.template As<ISkinReward>(); skin && skin->Id() == id)
            return skin;
    return {};
}

} // namespace framework
