// A shape made of triangles, authored as JSON: vertices with UVs into the picture of a material, one list of
// triangles for each submesh, and for a mesh that bends, up to four bone weights a vertex and the pose in which each
// bone was bound to it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/core/math.h"

namespace engine {

struct BoneWeight {
    /// An index into the mesh's bind poses, and so into a skinned renderer's bones.
    int bone = 0;
    float weight = 0;
};

/// Authored as `[[bone, weight], ...]`, with one to four pairs whose weights add up to 1.
struct VertexWeights {
    static constexpr int MaxBones = 4;

    std::array<BoneWeight, MaxBones> bones;
    int count = 0;

    std::span<const BoneWeight> Bones() const { return std::span(bones).first(count); }
};
void Read(const Node& node, VertexWeights& weights);

/// Where a bone stood, in the mesh's own space, when the mesh was bound to it.
struct BindPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};
BOOST_DESCRIBE_STRUCT(BindPose, (), (position, rotation, scale))

class Mesh : public Asset {
public:
    std::span<const Vector3> Positions() const { return _positions; }
    /// One for each position: (0, 0) is the bottom-left corner of the material's picture and (1, 1) its top-right.
    std::span<const Vector2> Uvs() const { return _uvs; }
    int SubmeshCount() const { return static_cast<int>(_submeshRanges.size()); }
    /// Three indices into the positions for each triangle.
    std::span<const std::uint32_t> Triangles(int submesh) const;

    /// Empty for a mesh that does not bend; else one for each position.
    std::span<const VertexWeights> Weights() const { return _weights; }
    /// The number of bones that a skinned renderer of this mesh needs.
    int BoneCount() const { return static_cast<int>(_bindPoses.size()); }
    /// For each bone, what takes a point of the mesh into that bone's space as it was bound.
    std::span<const Matrix4> BindMatrices() const { return _bindMatrices; }
    bool IsSkinned() const { return !_weights.empty(); }

    /// Around the positions, in the mesh's own space.
    const Bounds& LocalBounds() const { return _bounds; }
    /// How many local units the whole picture spans, as the UVs lay it out; for choosing the size of its raster.
    float PictureUnits() const { return _pictureUnits; }

private:
    friend void Read(const Node& node, Mesh& mesh);
    void Check(const Node& node);

    std::vector<Vector3> _positions;
    std::vector<Vector2> _uvs;
    /// One submesh.
    std::vector<int> _triangles;
    /// Several, each a list like the above; a mesh has either.
    std::vector<std::vector<int>> _submeshes;
    std::vector<VertexWeights> _weights;
    std::vector<BindPose> _bindPoses;

    std::vector<std::uint32_t> _indices;
    std::vector<std::pair<std::size_t, std::size_t>> _submeshRanges;
    std::vector<Matrix4> _bindMatrices;
    Bounds _bounds;
    float _pictureUnits = 1;

    BOOST_DESCRIBE_CLASS(Mesh, (Asset), (), (), (_positions, _uvs, _triangles, _submeshes, _weights, _bindPoses))
};

/// Reads the fields, then refuses a mesh whose parts do not fit together, naming the value at fault.
void Read(const Node& node, Mesh& mesh);

} // namespace engine
