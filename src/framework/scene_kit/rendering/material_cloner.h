// Gives the mesh renderer of one object copies of its materials of its own, so that changing them changes that object
// alone.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "framework/framework.h"

namespace framework {

class MaterialCloner : public Component {
protected:
    void WhenCreated() override;

private:
    /// The renderer on the same object when empty.
    Ref<MeshRendererBase> _meshRenderer;

    BOOST_DESCRIBE_CLASS(MaterialCloner, (Component), (), (), (_meshRenderer))
};

} // namespace framework
