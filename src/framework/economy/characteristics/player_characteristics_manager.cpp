/*
 * Keeps a sum of parts for each stat type and turns writes into change events. A write goes from
 * the manager through Find to the stat, which stores the part, sums all parts anew, clamps the
 * result and raises OnValueAdded; the manager relays that as its own event. Previews take another
 * path: they touch only the offset, so the manager raises the event itself. Initialize has to run
 * first, as Find knows only the stats made there.
 */
#include "framework/economy/characteristics/player_characteristics_manager.h"

#include "framework/settings/config_registry.h"
#include "framework/utils/math_utils.h"

namespace framework {

void CurrentPlayerCharacteristicsInfo::SetValueForKey(const std::string& key, float value) {
    _valuesList.SetValue(key, value);
    // The clamped value is never fed back, so clamping loses nothing: with a maximum of 100, parts
    // of 80 and 40 give 120 in full and 100 clamped, and changing the 40 to 10 gives 90.
    SetValue(_valuesList.Sum());
}

void CurrentPlayerCharacteristicsInfo::SetValue(float value) {
    _fullValue = value;
    _clampedValue = std::clamp(value, 0.0f, _config->MaxValue);
    OnValueAdded.Raise(this);
}

void PlayerCharacteristicsManager::Initialize() {
    _config = GetConfig<PlayerCharacteristicsConfig>("");
    if (!_config)
        return;
    for (const auto& entity : _config->Entities()) {
        auto stat = MakeOwned<CurrentPlayerCharacteristicsInfo>(entity);
        // Subscribed before the default part is set, so that this first value is relayed too; the
        // stat must also be in the map by then, since SetPartCharacteristics looks it up there.
        stat->OnValueAdded.Add(this, &PlayerCharacteristicsManager::RelayValueAdded);
        _playerCharacteristics[entity->DefaultInfo.Type] = std::move(stat);
        SetPartCharacteristics(entity->DefaultInfo);
    }
}

CurrentPlayerCharacteristicsInfo* PlayerCharacteristicsManager::Find(PlayerCharacteristicsType type) const {
    if (const auto* stat = _playerCharacteristics.Find(type))
        return stat->Get();
    LogError("PlayerCharacteristicsManager: there is no stat of the type {}", EnumName(type));
    return nullptr;
}

void PlayerCharacteristicsManager::SetPartCharacteristics(const PlayerCharacteristicsInfo& info) {
    if (CurrentPlayerCharacteristicsInfo* stat = Find(info.Type))
        stat->SetValueForKey(info.Key(), info.Value);
}

void PlayerCharacteristicsManager::SetPartCharacteristics(const std::vector<PlayerCharacteristicsInfo>& infos) {
    for (const PlayerCharacteristicsInfo& info : infos)
        SetPartCharacteristics(info);
}

void PlayerCharacteristicsManager::RemovePartCharacteristics(const std::string& key, PlayerCharacteristicsType type) {
    if (CurrentPlayerCharacteristicsInfo* stat = Find(type))
        stat->SetValueForKey(key, 0);
}

void PlayerCharacteristicsManager::RemoveCharacteristics(const PlayerCharacteristicsInfo& info) {
    SetPartCharacteristics({info.Type, -info.Value, info.Id});
}

void PlayerCharacteristicsManager::RemoveCharacteristics(const std::vector<PlayerCharacteristicsInfo>& infos) {
    for (const PlayerCharacteristicsInfo& info : infos)
        RemoveCharacteristics(info);
}

void PlayerCharacteristicsManager::AddTemporary(const PlayerCharacteristicsInfo& info) {
    CurrentPlayerCharacteristicsInfo* stat = Find(info.Type);
    if (!stat)
        return;
    // Only the difference to the present part counts: a part of 10 previewed as 15 gives an offset
    // of 5, and as 4 gives -6.
    stat->SetValueOffset(info.Value - stat->GetValueForKey(info.Key()));
    _onStatChangedEvent.Raise(stat);
}

void PlayerCharacteristicsManager::AddOneTemporary(const PlayerCharacteristicsInfo& info) {
    CleanTemporary(true);
    AddTemporary(info);
}

void PlayerCharacteristicsManager::AddListTemporary(const std::vector<PlayerCharacteristicsInfo>& infos) {
    CleanTemporary(true);
    for (const PlayerCharacteristicsInfo& info : infos)
        AddTemporary(info);
}

void PlayerCharacteristicsManager::CleanTemporary(bool silent) {
    for (const auto& [type, stat] : _playerCharacteristics) {
        // Read before the reset, which would wipe the answer.
        const bool hadPreview = !MathUtils::IsEquals(stat->ValueOffset(), 0.0f);
        stat->SetValueOffset(0);
        if (!silent && hadPreview)
            _onStatChangedEvent.Raise(stat.Get());
    }
}

float PlayerCharacteristicsManager::ValueForType(PlayerCharacteristicsType type) const {
    const CurrentPlayerCharacteristicsInfo* stat = Find(type);
    return stat ? stat->ClampedValue() : 0;
}

} // namespace framework
