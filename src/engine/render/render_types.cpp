/*
 * Enters the render components and mesh types in a type registry, along with a loader that makes a
 * sprite from an .svg file's text, and reads a random range from a node.
 */
#include "engine/render/render_types.h"

#include "engine/assets/type_registry.h"
#include "engine/assets/value_readers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void Read(const Node& node, RandomRange& range) {
    Vector2 ends;
    Read(node, ends);
    // Equal ends pass, so 2 and 2 make a range of one value, while 3 and 1 go to Fail.
    if (ends.x > ends.y)
        node.Fail("a range goes from its lower end to its higher");
    range = {ends.x, ends.y};
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, SortingGroup, SpriteRenderer, LineRenderer, TrailRenderer, ParticleSystem, Light>();
    types.Add<Mesh, MeshMaterial, MeshFilter, MeshRenderer, SkinnedMeshRenderer>();
    types.AddLoader(".svg", [](const std::string&, const std::string& text) { return std::make_shared<Sprite>(text); });
}

} // namespace engine
