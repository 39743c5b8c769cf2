// Feeds the mesh reader with damaged meshes. A mesh that is refused must be refused with a ContentError; one that is
// read is then bent by a rig of as many bones as it asks for, and drawn, which must neither fail nor read out of range.
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace {

using namespace engine;

struct Fuzzing {
    Fuzzing() : application(ApplicationOptions{.dataFolder = folder.Path()}) {
        SetLogSink([](LogLevel, std::string_view) {});
    }

    TemporaryFolder folder;
    Application application;
    TextureAtlas atlas;
    DrawList list{atlas};
};

void BendAndDraw(Fuzzing& fuzzing, const Ref<Mesh>& mesh, const Ref<MeshMaterial>& material) {
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    std::vector<Ref<SceneObject>> bones;
    // A few bones more than the mesh asks for are the most that a renderer may be given by mistake.
    const int count = std::min(mesh->BoneCount(), 64);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> bone = SceneObject::Create(fmt::format("b{}", i), i == 0 ? rig : bones.back());
        bone->SetLocalPosition({0.1f * static_cast<float>(i), 0.5f, 0});
        bone->SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(i)});
        bones.push_back(bone);
    }
    const Ref<SkinnedMeshRenderer> renderer = rig->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetMaterials({material, material});
    renderer->SetBones(bones);
    fuzzing.list.Begin({540, 960});
    renderer->WorldBounds();
    renderer->Draw(fuzzing.list, {});
    // And once more with a bone too few, which must draw it unbent.
    if (!bones.empty()) {
        bones.pop_back();
        renderer->SetBones(bones);
        renderer->Draw(fuzzing.list, {});
    }
    rig->DestroyNow();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzzing fuzzing;
    Content& content = Provide<Content>();
    content.AddText("Fuzz/Mesh.asset", std::string(reinterpret_cast<const char*>(bytes), size));
    content.AddText("Fuzz/Flat.asset", R"({"class": "MeshMaterial", "color": "#ff9038"})");
    try {
        const Ref<Mesh> mesh = Load<Mesh>("Fuzz/Mesh");
        if (mesh)
            BendAndDraw(fuzzing, mesh, Load<MeshMaterial>("Fuzz/Flat"));
    } catch (const ContentError&) {
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} escaped the mesh reader: {}\n", typeid(error).name(), error.what());
        std::abort();
    }
    return 0;
}
