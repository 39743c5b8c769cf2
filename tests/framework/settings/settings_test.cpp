/*
 * Checks how configurations are found, how a device gets its quality class, and how asset links
 * load through the table that maps guids to paths. Link tests record callbacks with Note and
 * compare the collected trace, so the order of calls is checked as well as their number. Some put
 * entries straight into the map, while the table tests point the streaming folder at the data
 * folder and read a file from there.
 */
#include <fstream>

#include "engine/platform/installation.h"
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
    // "Sfx" is part of "SfxUrl", so the second one is found. "Other" matches neither name and
    // falls back to the one added first.
    EXPECT_EQ(GetConfig<UrlConfig>("Sfx"), &sfx);
    EXPECT_EQ(GetConfig<UrlConfig>("Other"), &music);
    ExpectError("Config not found Asset");
    // Asset is a base of the stored configurations, but only the exact class counts, so nothing is
    // found.
    EXPECT_FALSE(GetConfig<Asset>());
}

TEST_F(SettingsTest, ADeviceAtABoundBelongsToTheNextClass) {
    DeviceSpecificSettingsStorage storage;
    storage.QualityInfos = {{.MaxSystemMemory = 3000}, {.MaxSystemMemory = 6000}};
    // A bound is exclusive: 2999 is below 3000 and gives class 0, while 3000 gives class 1. 200000
    // exceeds the last bound and stays in the last class.
    for (auto [memory, index] : {std::pair(2999, 0), {3000, 1}, {200000, 1}}) {
        TestDevice().memoryMegabytes = memory;
        storage.CalculateQuality();
        EXPECT_EQ(storage.QualityIndex(), index);
    }
}

TEST_F(SettingsTest, ALinkLoadsThroughTheBuiltTable) {
    Service<TypeRegistry>().Add<Holder>();
    // A wrong path is refused while the object is being spawned, before anyone tries to load the
    // link.
    EXPECT_THROW(Spawn(R"({"Holder": {"link": "Prefabs/Nowhere"}})"), ContentError);
    ResourceAssetLink& link = SpawnAs<Holder>(R"({"Holder": {"link": "Prefabs/GameContainer"}})")->link;
    EXPECT_EQ(link.Name(), "GameContainer");
    link.OnLoaded.Add(Note("loaded "));
    link.LoadAsync(Note("later "));
    EXPECT_FALSE(link.IsLoaded());
    Step();
    // The asset is already there, so this callback runs without another Step, and OnLoaded is not
    // raised a second time.
    link.LoadAsync(Note("at once"));
    EXPECT_EQ(TakeTrace(), "loaded later at once");
    EXPECT_TRUE(link.GetLoadedAssetAs<Component>());
}

TEST_F(SettingsTest, ALinkThatLeadsNowhereCompletesAtOnce) {
    // Both entries are known guids with unusable paths: one lies outside a Resources folder, the
    // other has no file extension.
    GuidUtils::GuidMap()["outside"] = "Assets/Art/icon.png";
    GuidUtils::GuidMap()["bare"] = "Assets/Resources/Folder/README";
    for (const char* guid : {"", "unknown", "outside", "bare"}) {
        ResourceAssetLink link;
        link.AssetGuid = guid;
        link.OnLoaded.Add(Note("x"));
        // The task is done without a Step. Listeners are still told, so they must check IsLoaded
        // before using the asset.
        EXPECT_TRUE(link.LoadAsyncTask().IsDone());
        EXPECT_EQ(TakeTrace(), "x");
        EXPECT_FALSE(link.IsLoaded());
    }
}

TEST_F(SettingsTest, ALinkFreedDuringItsLoadCallsNobodyBack) {
    GuidUtils::GuidMap()["known"] = "Resources/Prefabs/GameContainer.prefab";
    auto link = std::make_unique<ResourceAssetLink>();
    link->AssetGuid = "known";
    link->LoadAsync(Note("loaded"));
    // The load is still pending here, and the Step that would complete it must not reach the freed
    // link.
    link.reset();
    Step();
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SettingsTest, BadLinesOfTheTableCostNoOtherLine) {
    const std::string first(GuidUtils::GuidLength, 'a'), second(GuidUtils::GuidLength, 'b');
    Service<Folders>().streaming = Service<Folders>().data;
    PathUtils::CheckDirectory(Service<Folders>().streaming);
    // Each line is a guid directly followed by its path. Here a good line is followed by an empty
    // one, one too short, a repeated guid and a last line with no line break. The stream is a
    // temporary, so the file is written and closed before the first lookup.
    std::ofstream(GuidUtils::GuidsPath()) << first << "One.svg\n\nstump\n"
                                          << first << "Again.svg\n"
                                          << second << "Two.svg";
    ExpectError("stump");
    ExpectError("Again.svg");
    // The first entry for a guid stands, and the repeated one is only reported.
    EXPECT_EQ(GuidUtils::GuidToAssetPath(first), "One.svg");
    EXPECT_EQ(GuidUtils::GuidToAssetPath(second), "Two.svg");
}

TEST_F(SettingsTest, AMissingTableIsReportedAndResolvesNothing) {
    Service<Folders>().streaming = Service<Folders>().data;
    ExpectError("GuidMapper.Error can't find file : ");
    EXPECT_EQ(GuidUtils::GuidToAssetPath("one"), "");
}

} // namespace
} // namespace framework
