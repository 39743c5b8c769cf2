// The appliers that put a look on a model: the slots of skinned renderers, copies between plain models, objects at
// attachment points, and particles that switch between the world's and the interface's drawing.
#include "economy_test.h"
#include "framework/economy/skins/character_mesh_skin_controllers.h"
#include "framework/economy/skins/skin_visual_parts.h"

namespace framework {
namespace {

// Meshes share one triangle and materials share one sprite, so the tests tell them apart by
// content path alone. The helpers add the "Test/" prefix, and expected values spell it out.
class SkinAppliersTest : public EconomyTest {
protected:
    SkinAppliersTest() {
        for (const char* name : {"Long", "Short", "Round"})
            AddContent(fmt::format("Test/{}.asset", name),
                       R"({"class": "Mesh", "positions": [[0, 0], [1, 0], [0, 1]], "uvs": [[0, 0], [1, 0], [0, 1]],
                           "triangles": [0, 1, 2]})");
        for (const char* name : {"Red", "Blue", "Green"})
            AddContent(fmt::format("Test/{}.asset", name), R"({"class": "MeshMaterial", "sprite": "Art/UI/circle"})");
    }

    // The path must lead to an existing object, since the result of Find is used at once; nested
    // objects are joined by a slash, as in "Part/Sparks".
    template <class T>
    static Ref<T> At(const Ref<SceneObject>& model, std::string_view path) {
        return model->Find(path)->GetComponent<T>();
    }
    // A null mesh makes an element that carries only materials, which is how a look changes a
    // slot's colours without its shape.
    static RendererSkinElement Element(SkinType type, const char* mesh, std::vector<const char*> materials = {}) {
        RendererSkinElement element{.Type = type, .Mesh = mesh ? Load<Mesh>(fmt::format("Test/{}", mesh)) : nullptr};
        for (const char* material : materials)
            element.Materials.push_back(Load<MeshMaterial>(fmt::format("Test/{}", material)));
        return element;
    }
    // Gives a missing mesh a printable name, so that an empty slot can be compared like a filled
    // one.
    static std::string MeshOf(const Ref<Mesh>& mesh) { return mesh ? mesh->ContentPath() : "none"; }
};

TEST_F(SkinAppliersTest, ASkinnedLookFillsItsSlotsWithTheFirstElementAndHidesTheOthersOnlyWhenAsked) {
    // Both passes use the same look and differ only in the flag, so the Legs slot, which the look
    // leaves out, is the one place where the results part.
    for (const bool shouldDisableOther : {true, false}) {
        SCOPED_TRACE(shouldDisableOther);
        // Spawned anew in each pass; otherwise Legs hidden by the first pass would still be hidden
        // when the second expects it active.
        const Ref<SceneObject> model = Spawn(R"({
            "children": {"Hat": {"SkinnedMeshRenderer": {}}, "Torso": {"SkinnedMeshRenderer": {}},
                         "Legs": {"SkinnedMeshRenderer": {}}},
            "CharacterSkinController": {"skeletonRoot": "@.", "skinContainers": [
                {"skinType": "Hat", "renderer": "@Hat"}, {"skinType": "Torso", "renderer": "@Torso"},
                {"skinType": "Legs", "renderer": "@Legs"}]}})");
        const Ref<CharacterSkinController> applier = model->GetComponent<CharacterSkinController>();
        applier->Initialize();
        Owned<RendererSkinInfo> look = MakeOwned<RendererSkinInfo>();
        // Two elements claim the Hat slot and none claims Legs. Torso comes without a mesh, so its
        // material must change while the mesh stays as it was.
        look->SkinElements = {Element(SkinType::Hat, "Long", {"Red"}), Element(SkinType::Torso, nullptr, {"Blue"}),
                              Element(SkinType::Hat, "Short", {"Green"})};
        applier->SetSkin(look, shouldDisableOther);

        EXPECT_EQ(MeshOf(At<SkinnedMeshRenderer>(model, "Hat")->SharedMesh()), "Test/Long") << "the first hat wins";
        EXPECT_EQ(At<SkinnedMeshRenderer>(model, "Hat")->Materials().front()->ContentPath(), "Test/Red");
        EXPECT_EQ(MeshOf(At<SkinnedMeshRenderer>(model, "Torso")->SharedMesh()), "none") << "no mesh keeps its own";
        EXPECT_EQ(At<SkinnedMeshRenderer>(model, "Torso")->Materials().front()->ContentPath(), "Test/Blue");
        EXPECT_TRUE(model->Find("Hat")->IsActiveSelf());
        EXPECT_EQ(model->Find("Legs")->IsActiveSelf(), !shouldDisableOther) << "a slot the look leaves out";
        // The applier reports the very look it was given, compared by reference and not by
        // content.
        EXPECT_EQ(applier->CurrentSkinInfo(), Ref<SkinInfo>(look));
    }
}

TEST_F(SkinAppliersTest, CopyingAPlainLookNeedsEqualCountsAndFollowsTheSlots) {
    // Builds a plain model with one child per slot. Children are named by position and not by
    // slot, so for {"Legs", "Hat"} the child P0 is the Legs slot and P1 the Hat slot. The comma
    // goes in front of each entry but the first, which keeps the JSON valid for any number of
    // slots.
    const auto model = [&](std::vector<std::string> slots) {
        std::string children, containers;
        for (size_t i = 0; i < slots.size(); ++i) {
            children += fmt::format(R"({}"P{}": {{"MeshFilter": {{}}, "MeshRenderer": {{}}}})", i ? "," : "", i);
            containers += fmt::format(R"({}{{"skinType": "{}", "renderer": "@P{}", "filter": "@P{}"}})", i ? "," : "",
                                      slots[i], i, i);
        }
        return Spawn(fmt::format(R"({{"children": {{{}}},
            "CharacterMeshRendererSkinController": {{"skinContainers": [{}]}}}})",
                                 children, containers));
    };
    const auto applier = [](const Ref<SceneObject>& object) {
        return object->GetComponent<CharacterMeshRendererSkinController>();
    };
    const Ref<SceneObject> source = model({"Hat", "Torso", "Legs"});
    Owned<RendererSkinInfo> look = MakeOwned<RendererSkinInfo>();
    look->SkinElements = {Element(SkinType::Hat, "Long", {"Red"}), Element(SkinType::Torso, "Short", {"Blue"}),
                          Element(SkinType::Legs, "Round", {"Green"})};
    applier(source)->SetSkin(look, true);

    const Ref<SceneObject> bigger = model({"Hat", "Torso", "Legs", "Cape"});
    // Four slots against three: the copy is refused as a whole, so even Hat, Torso and Legs, which
    // both models have, stay without a mesh.
    applier(source)->CopyTo(*applier(bigger));
    for (const char* part : {"P0", "P1", "P2", "P3"})
        EXPECT_EQ(MeshOf(At<MeshFilter>(bigger, part)->SharedMesh()), "none") << part;

    // The same three slots in another order. A copy by position would put Long on P0, while a copy
    // by slot puts Round there, because P0 is now Legs.
    const Ref<SceneObject> reordered = model({"Legs", "Hat", "Torso"});
    applier(source)->CopyTo(*applier(reordered));
    const std::pair<const char*, const char*> expected[] = {
        {"P0", "Test/Round"}, {"P1", "Test/Long"}, {"P2", "Test/Short"}};
    for (const auto& [part, mesh] : expected)
        EXPECT_EQ(MeshOf(At<MeshFilter>(reordered, part)->SharedMesh()), mesh) << part;
    // Materials travel with their slot as well: Legs wore Green on the source, where it was P2.
    EXPECT_EQ(At<MeshRenderer>(reordered, "P0")->Materials().front()->ContentPath(), "Test/Green");
}

TEST_F(SkinAppliersTest, AttachingObjectsPutsOneAtEachPointAndReplacesTheSlotsEarlierOnes) {
    AddContent("Test/Bell.prefab", R"({"name": "Bell"})");
    // One container with three attachment points, so a single SetSkin call has to create three
    // objects.
    const Ref<SceneObject> model = Spawn(R"({"children": {"A": {}, "B": {}, "C": {}},
        "CharacterObjectsSkinController": {"skinContainers": [{"skinType": "Kit", "skinPoint": ["@A", "@B", "@C"]}]}})");
    const Ref<CharacterObjectsSkinController> applier = model->GetComponent<CharacterObjectsSkinController>();
    applier->Initialize();
    int changes = 0;
    // Counts notifications per container: the three objects made by one call must raise the event
    // once and not three times.
    applier->OnSkinContainerChanged.Add([&](ObjectSkinContainerInfo*) { ++changes; });

    ASSERT_TRUE(applier->SetSkin(SkinType::Kit, Load<SceneObject>("Test/Bell")));
    EXPECT_EQ(changes, 1);
    // A copy of the list, taken before the slot is refilled, so the earlier objects can still be
    // checked after the container has moved on to new ones.
    const std::vector<Ref<SceneObject>> first = applier->SkinContainers().front().CreatedObjects();
    ASSERT_EQ(first.size(), 3u);
    for (const char* point : {"A", "B", "C"})
        EXPECT_EQ(model->Find(point)->Children().size(), 1u) << point;

    applier->SetSkin(SkinType::Kit, Load<SceneObject>("Test/Bell"));
    // Lets a frame pass before the checks, so that a removal finished within the frame is also
    // counted. One child per point then means that the old bell went and the new one came; two
    // would mean that they piled up.
    Step();
    for (const Ref<SceneObject>& bell : first)
        EXPECT_FALSE(bell) << "the earlier bells are destroyed";
    for (const char* point : {"A", "B", "C"})
        EXPECT_EQ(model->Find(point)->Children().size(), 1u) << point;

    // A slot type without a container is reported by the return value, not by an exception.
    EXPECT_FALSE(applier->SetSkin(SkinType::Hat, Load<SceneObject>("Test/Bell"))) << "no container for hats";
    // False here does not mean that nothing happened: the Kit slot is emptied before the call
    // reports that it had nothing to attach. Callers must not read false as "unchanged".
    EXPECT_FALSE(applier->SetSkin(SkinType::Kit, Ref<SceneObject>()));
    Step();
    EXPECT_TRUE(model->Find("A")->Children().empty()) << "a missing template still takes off the slot's objects";
}

TEST_F(SkinAppliersTest, ParticlesSwitchedToTheInterfaceAndBackKeepTheirOwnOrder) {
    const Ref<SceneObject> model = Spawn(R"({
        "CommonVisualPartSkinController": {"type": "Ui"},
        "children": {"Part": {
            "CommonSkinVisualPart": {"impls": [{"class": "CommonSkinVisualPartParticleImpl"}]},
            "children": {"Sparks": {"ParticleSystem": {"sortingOrder": 3}}, "Smoke": {"ParticleSystem": {"sortingOrder": 7}}}}}})");
    const Ref<CommonSkinVisualPart> part = At<CommonSkinVisualPart>(model, "Part");
    // Gathers the three settings that a switch touches, in the order layer, sorting order,
    // unscaled time, so one comparison covers them together.
    const auto state = [&](const char* name) {
        const Ref<ParticleSystem> particles = At<ParticleSystem>(model, fmt::format("Part/{}", name));
        return std::tuple(particles->GetSortingLayer(), particles->SortingOrder(), particles->UsesUnscaledTime());
    };
    // No look is needed: the controller's own type, Ui, is what reaches the part and its
    // particles.
    model->GetComponent<CommonVisualPartSkinController>()->SetSkin({}, false);
    // The interface adds 11 to each system's own order: 3 becomes 14 and 7 becomes 18, so Smoke
    // stays in front of Sparks.
    EXPECT_EQ(state("Sparks"), std::tuple(SortingLayer::Gui, 14, true));
    EXPECT_EQ(state("Smoke"), std::tuple(SortingLayer::Gui, 18, true));
    // Two rounds are needed to catch an offset applied to the current order instead of the
    // original one: from 18 it would give 29.
    for (int round = 0; round < 2; ++round) {
        part->SetVisibilityType(CommonSkinVisualPartVisibility::Default);
        EXPECT_EQ(state("Sparks"), std::tuple(SortingLayer::Default, 3, false));
        EXPECT_EQ(state("Smoke"), std::tuple(SortingLayer::Default, 7, false));
        part->SetVisibilityType(CommonSkinVisualPartVisibility::Ui);
        EXPECT_EQ(state("Smoke"), std::tuple(SortingLayer::Gui, 18, true)) << "no offset builds up";
    }
    // The particles stay as the last mode left them, here that of the interface, and do not fall
    // back to the Default values.
    part->SetVisibilityType(CommonSkinVisualPartVisibility::None);
    EXPECT_EQ(state("Smoke"), std::tuple(SortingLayer::Gui, 18, true)) << "a mode without settings changes nothing";
}

} // namespace
} // namespace framework
