/*
 * Checks how a prefab with baked lighting adds its lightmaps to the scene's table and points its
 * renderers at them. A prefab counts its lightmaps from 0, while the table may already hold
 * others, so Initialize has to translate the indices. A second copy must find the entries of the
 * first instead of adding its own. The fixture makes small pictures and a stall whose text the
 * tests can vary.
 */
#include "framework/shell/lightmaps/prefab_lightmap_bake_data.h"

#include "support/framework_test.h"

namespace framework {
namespace {

class PrefabLightmapBakeDataTest : public FrameworkTest {
protected:
    PrefabLightmapBakeDataTest() {
        for (const char* name : {"Warm", "Cool", "WarmDir"})
            AddContent(fmt::format("Test/{}.svg", name),
                       R"(<svg viewBox="0 0 16 16"><rect width="16" height="16" fill="#fff"/></svg>)");
    }

    /// A stall whose roof and wall lie on two baked lightmaps; `dir` gives the second a direction picture.
    Ref<PrefabLightmapBakeData> Stall(const char* dir = "") {
        // The text goes through fmt, so doubled braces stand for single ones. The only placeholder
        // follows "Test/Cool", which is why `dir` must be empty or begin with a comma.
        return SpawnAs<PrefabLightmapBakeData>(fmt::format(R"({{"PrefabLightmapBakeData": {{
            "rendererInfos": [{{"renderer": "@Roof", "lightmapIndex": 1, "lightmapOffsetScale": [0.5, 0.5, 0.5, 0]}},
                              {{"renderer": "@Wall", "lightmapIndex": 0}}],
            "lightInfos": [{{"light": "@Lamp", "lightmapBaketype": 2, "mixedLightingMode": 1}}],
            "lightmapDatas": [{{"lightmapIndex": 0, "lightmap": "Test/Warm", "lightmapDir": "Test/WarmDir"}},
                              {{"lightmapIndex": 1, "lightmap": "Test/Cool" {}}}]}},
            "children": {{"Roof": {{"SpriteRenderer": {{}}}}, "Wall": {{"SpriteRenderer": {{}}}}, "Lamp": {{"Light": {{}}}}}}}})",
                                                           dir));
    }

    // Gives the renderer's index in the scene's table, not the one written in the prefab.
    static int SlotOf(const PrefabLightmapBakeData& data, const char* child) {
        return data.GetSceneObject().Find(child)->GetComponent<Drawable>()->LightmapIndex();
    }
};

TEST_F(PrefabLightmapBakeDataTest, TwoCopiesShareTheLightmapsThatTheFirstAdded) {
    Lightmaps& lightmaps = Service<Lightmaps>();
    // One lightmap is there beforehand, so the prefab's own indices cannot be right by chance.
    lightmaps.SetTable({{Load<Sprite>("Test/WarmDir")}});
    const Ref<PrefabLightmapBakeData> first = Stall();
    first->Initialize();
    ASSERT_EQ(lightmaps.Table().size(), 3u);
    // Slot 0 is taken, so the stall's lightmaps go to slots 1 and 2. Roof's index 1 becomes 2 and
    // Wall's index 0 becomes 1.
    EXPECT_EQ(SlotOf(*first, "Roof"), 2);
    EXPECT_EQ(SlotOf(*first, "Wall"), 1);
    const Ref<Drawable> roof = first->GetSceneObject().Find("Roof")->GetComponent<Drawable>();
    EXPECT_EQ(roof->LightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.5f, 0));
    const LightBakingOutput baked = first->GetSceneObject().Find("Lamp")->GetComponent<Light>()->BakingOutput();
    // The prefab stores plain numbers: bake type 2 arrives as Baked and mixed mode 1 as
    // Subtractive.
    EXPECT_EQ(baked, (LightBakingOutput{true, LightmapBakeType::Baked, MixedLightingMode::Subtractive, 0, 0}));
    // Only one of the stall's two lightmaps has a direction picture, and that is not enough for
    // the directional mode.
    EXPECT_EQ(lightmaps.Mode(), LightmapsMode::NonDirectional);

    const Ref<PrefabLightmapBakeData> second = Stall(R"(, "lightmapDir": "Test/WarmDir")");
    second->Initialize();
    // The second stall finds both lightmaps in the table, even though its roof's entry now names a
    // direction picture too.
    EXPECT_EQ(lightmaps.Table().size(), 3u);
    EXPECT_EQ(SlotOf(*second, "Roof"), 2);
    EXPECT_EQ(SlotOf(*second, "Wall"), 1);
    // Now both of the stall's lightmaps have a direction picture, so the mode changes although the
    // table has not grown.
    EXPECT_EQ(lightmaps.Mode(), LightmapsMode::CombinedDirectional);
}

TEST_F(PrefabLightmapBakeDataTest, NothingChangesWithoutRenderersAndABadIndexIsRefused) {
    const Ref<PrefabLightmapBakeData> empty = SpawnAs<PrefabLightmapBakeData>(
        R"({"PrefabLightmapBakeData": {"lightmapDatas": [{"lightmap": "Test/Warm"}]}})");
    // There is a lightmap but no renderer to use it, so the table is left empty.
    empty->Initialize();
    EXPECT_TRUE(Service<Lightmaps>().Table().empty());
    EXPECT_THAT(
        [&] {
            // With one lightmap the only valid index is 0. The error comes from spawning, so
            // Initialize is never reached with a bad index.
            Spawn(R"({"PrefabLightmapBakeData": {"rendererInfos": [{"renderer": "@", "lightmapIndex": 1}],
                  "lightmapDatas": [{"lightmap": "Test/Warm"}]}, "SpriteRenderer": {}})");
        },
        testing::ThrowsMessage<ContentError>(
            testing::HasSubstr("the lightmap index 1 is not one of the 1 baked lightmaps")));
}

} // namespace
} // namespace framework
