#include "framework/settings/asset_link.h"
#include "framework/settings/config_registry.h"
#include "framework/settings/guid_utils.h"
#include "framework/settings/settings_assets.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using SettingsTest = FrameworkTest;

struct Holder : Component {
    ResourceAssetLink link;
    BOOST_DESCRIBE_CLASS(Holder, (Component), (link), (), ())
};

TEST_F(SettingsTest, AConfigIsFoundByExactClassAndByAPartOfItsName) {
    UrlConfig music, sfx;
    music.SetName("MusicUrl");
    sfx.SetName("SfxUrl");
    Service<ConfigRegistry>().Add(&music);
    Service<ConfigRegistry>().Add(&sfx);
    EXPECT_EQ(GetConfig<UrlConfig>("Sfx"), &sfx);
    EXPECT_EQ(GetConfig<UrlConfig>("Other"), &music);
    ExpectError("Config not found Asset");
    EXPECT_FALSE(GetConfig<Asset>());
}

TEST_F(SettingsTest, ADeviceAtABoundBelongsToTheNextClass) {
    DeviceSpecificSettingsStorage storage;
    storage.QualityInfos = {{.MaxSystemMemory = 3000}, {.MaxSystemMemory = 6000}};
    for (auto [memory, index] : {std::pair(2999, 0), {3000, 1}, {200000, 1}}) {
        TestDevice().memoryMegabytes = memory;
        storage.CalculateQuality();
        EXPECT_EQ(storage.QualityIndex(), index);
    }
}

TEST_F(SettingsTest, ALinkLoadsThroughTheBuiltTable) {
    Service<TypeRegistry>().Add<Holder>();
    EXPECT_THROW(Spawn(R"({"Holder": {"link": "Prefabs/Nowhere"}})"), ContentError);
    ResourceAssetLink& link = SpawnAs<Holder>(R"({"Holder": {"link": "Prefabs/GameContainer"}})")->link;
    EXPECT_EQ(link.Name(), "GameContainer");
    link.OnLoaded.Add(Note("loaded "));
    link.LoadAsync(Note("later "));
    EXPECT_FALSE(link.IsLoaded());
    Step();
    link.LoadAsync(Note("at once"));
    EXPECT_EQ(TakeTrace(), "loaded later at once");
    EXPECT_TRUE(link.GetLoadedAssetAs<Component>());
}

TEST_F(SettingsTest, ALinkThatLeadsNowhereCompletesAtOnce) {
    GuidUtils::GuidMap()["outside"] = "Assets/Art/icon.png";
    GuidUtils::GuidMap()["bare"] = "Assets/Resources/Folder/README";
    for (const char* guid : {"", "unknown", "outside", "bare"}) {
        ResourceAssetLink link;
        link.AssetGuid = guid;
        link.OnLoaded.Add(Note("x"));
        EXPECT_TRUE(link.LoadAsyncTask().IsDone());
        EXPECT_EQ(TakeTrace(), "x");
        EXPECT_FALSE(link.IsLoaded());
    }
}

} // namespace
} // namespace framework
