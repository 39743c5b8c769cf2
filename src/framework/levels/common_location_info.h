// The records of a location and of its levels. They are shared: a level and the menu keep the ones that they were
// given.
#pragma once

#include "engine/render/sprite.h"
#include "framework/levels/common_level.h"
#include "framework/settings/asset_link.h"
#include "framework/state/atmosphere.h"

namespace framework {

struct CommonLevelInfo {
    /// From 1, over all locations.
    int Number = 0;
    /// The key of the level's best result in the statistics.
    std::string Name;
    std::string Type = LevelTypes::Normal;
    ResourceAssetLink LevelPrefabAsset;

    /// The level's template; empty when the link leads to none.
    Ref<CommonLevel> Load() { return LevelPrefabAsset.GetLoadedAssetAs<CommonLevel>(); }
    /// The record must outlive the task.
    TaskOf<Ref<CommonLevel>> LoadAsync();
    void Dispose() { LevelPrefabAsset.Dispose(); }

    template <class T>
    Ref<T> GetInfoImpl() const {
        return Ref<CommonLevelInfoImpl>(_levelInfoImpl).As<T>();
    }

private:
    std::shared_ptr<CommonLevelInfoImpl> _levelInfoImpl;

    BOOST_DESCRIBE_CLASS(CommonLevelInfo, (), (Name, Type, LevelPrefabAsset), (), (_levelInfoImpl))
};

/// The place for a game's own data about a location.
class CommonLocationInfoImpl : public Object {
    BOOST_DESCRIBE_CLASS(CommonLocationInfoImpl, (), (), (), ())
};

struct CommonLocationInfo {
    std::string LocationName;
    std::string AnalyticsId;
    Ref<Sprite> LocationSprite;
    std::shared_ptr<CommonLocationInfoImpl> LocationImpl;
    engine::AmbientMode AmbientMode = engine::AmbientMode::Flat;
    Color EnvironmentColor, EquatorColor, GroundColor;
    float AmbientIntensity = 1;
    std::optional<Material> SkyboxMaterial;
    framework::FogConfiguration FogConfiguration;
    Color CameraColor;
    /// In the order of play.
    std::vector<std::shared_ptr<CommonLevelInfo>> LevelInfos;

    int LevelCount() const { return static_cast<int>(LevelInfos.size()); }
    /// The level at the player's position within a location.
    std::shared_ptr<CommonLevelInfo> CurrentLevel() const;

    std::string EventId() const;
    // These two only tell analytics.
    void LocationStart() const;
    void LocationFinished() const;

    /// Numbers the levels, going on from `number`.
    void Refresh(int& number);
    void Validate() const;

    BOOST_DESCRIBE_CLASS(CommonLocationInfo, (),
                         (LocationName, AnalyticsId, LocationSprite, LocationImpl, AmbientMode, EnvironmentColor,
                          EquatorColor, GroundColor, AmbientIntensity, SkyboxMaterial, FogConfiguration, CameraColor,
                          LevelInfos),
                         (), ())
};

} // namespace framework
