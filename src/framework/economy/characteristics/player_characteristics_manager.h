// The player's stats, each the sum of keyed parts clamped to its maximum, with a preview of what a change would make.
// Parts live in memory only.
#pragma once

#include "framework/economy/characteristics/player_characteristics_config.h"
#include "framework/runtime/singleton.h"
#include "framework/values/values_list.h"

namespace framework {

/// One stat: its parts, their sum, the sum clamped, and the offset that a preview adds.
class CurrentPlayerCharacteristicsInfo : public Object {
public:
    /// After every new value, also one that changed nothing.
    Event<Ref<CurrentPlayerCharacteristicsInfo>> OnValueAdded;

    explicit CurrentPlayerCharacteristicsInfo(Ref<PlayerCharacteristicsConfigEntity> config)
        : _config(std::move(config)), _type(_config->DefaultInfo.Type) {}

    const Ref<PlayerCharacteristicsConfigEntity>& Config() const { return _config; }
    PlayerCharacteristicsType Type() const { return _type; }
    float ClampedValue() const { return _clampedValue; }
    float FullValue() const { return _fullValue; }
    float ValueOffset() const { return _valueOffset; }
    void SetValueOffset(float offset) { _valueOffset = offset; }
    /// The clamped value with the preview.
    float VisibleValue() const { return _clampedValue + _valueOffset; }
    const FloatValuesList& GetValuesList() const { return _valuesList; }

    /// Replaces the part under `key`, and takes the sum of all parts.
    void SetValueForKey(const std::string& key, float value);
    void SetValue(float value);
    float GetValueForKey(const std::string& key) const { return _valuesList.GetValue(key); }

private:
    Ref<PlayerCharacteristicsConfigEntity> _config;
    float _clampedValue = 0, _fullValue = 0, _valueOffset = 0;
    PlayerCharacteristicsType _type;
    FloatValuesList _valuesList;
};

using PlayerCharacteristicsMap = OrderedMap<PlayerCharacteristicsType, Owned<CurrentPlayerCharacteristicsInfo>>;

class IPlayerCharacteristicsManager {
public:
    virtual ~IPlayerCharacteristicsManager() = default;
    /// When a stat or its preview has changed.
    virtual Event<Ref<CurrentPlayerCharacteristicsInfo>>& OnStatChangedEvent() = 0;
    virtual const PlayerCharacteristicsMap& PlayerCharacteristics() const = 0;
};

class PlayerCharacteristicsManager : public Singleton<PlayerCharacteristicsManager>,
                                     public IPlayerCharacteristicsManager {
public:
    /// Builds the stats of the configuration, each with its default part.
    void Initialize() override;

    Event<Ref<CurrentPlayerCharacteristicsInfo>>& OnStatChangedEvent() override { return _onStatChangedEvent; }
    const PlayerCharacteristicsMap& PlayerCharacteristics() const override { return _playerCharacteristics; }

    /// Sets the part that `info` names on the stat of its type.
    void SetPartCharacteristics(const PlayerCharacteristicsInfo& info);
    void SetPartCharacteristics(const std::vector<PlayerCharacteristicsInfo>& infos);
    void RemovePartCharacteristics(const std::string& key, PlayerCharacteristicsType type);
    /// Sets the part to minus the value: the stat ends that much below where it would be without the part.
    void RemoveCharacteristics(const PlayerCharacteristicsInfo& info);
    void RemoveCharacteristics(const std::vector<PlayerCharacteristicsInfo>& infos);

    /// Previews what setting the part that `info` names would change, alongside any other previews.
    void AddTemporary(const PlayerCharacteristicsInfo& info);
    /// This preview alone.
    void AddOneTemporary(const PlayerCharacteristicsInfo& info);
    void AddListTemporary(const std::vector<PlayerCharacteristicsInfo>& infos);
    /// Ends every preview; unless `silent`, announces the stats that had one.
    void CleanTemporary(bool silent);

    /// The stat without its preview; 0 for a type that has none.
    float ValueForType(PlayerCharacteristicsType type) const;

private:
    /// Logs an error for a type that has no stat.
    CurrentPlayerCharacteristicsInfo* Find(PlayerCharacteristicsType type) const;
    void RelayValueAdded(Ref<CurrentPlayerCharacteristicsInfo> stat) { _onStatChangedEvent.Raise(std::move(stat)); }

    Event<Ref<CurrentPlayerCharacteristicsInfo>> _onStatChangedEvent;
    Ref<PlayerCharacteristicsConfig> _config;
    PlayerCharacteristicsMap _playerCharacteristics;
};

} // namespace framework
