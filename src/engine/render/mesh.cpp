/*
 * Turns a mesh's node into checked geometry that can be drawn and bent. Reading fills the plain
 * fields first, then Mesh::Check validates them and derives the rest: one flat index list with a
 * range for each submesh, inverse bind matrices, bounds and the scale of the picture. Later steps
 * of Check lean on earlier ones, so their order matters.
 */
#include "engine/render/mesh.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/read.h"

namespace engine {

namespace {

/// How far the weights of a vertex may add up to other than 1, for numbers written by hand or rounded by a tool.
constexpr float WeightTolerance = 1e-3f;

bool IsFinite(Vector3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Applied to a point, this scales first, then rotates, then moves.
Matrix4 PoseMatrix(const BindPose& pose) {
    return glm::scale(glm::translate(Matrix4(1), pose.position) * glm::mat4_cast(pose.rotation), pose.scale);
}

} // namespace

void Read(const Node& node, VertexWeights& weights) {
    const NodeList pairs = node.Items(1, VertexWeights::MaxBones);
    weights.count = static_cast<int>(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const NodeList pair = pairs[i].Items(2, 2);
        // Checked while still 64 bits wide, since the cast to int could turn a huge index into a
        // valid one. Whether the bone exists is left to Mesh::Check, which has the bind poses.
        const int64_t bone = pair[0].AsInt();
        if (bone < 0 || bone > std::numeric_limits<int>::max())
            pair[0].Fail("a bone index is a whole number from 0");
        weights.bones[i] = {static_cast<int>(bone), pair[1].AsFloat()};
    }
}

void Read(const Node& node, Mesh& mesh) {
    const Node self = node.For(mesh);
    ReadFields(self, mesh);
    mesh.Check(self);
}

std::span<const std::uint32_t> Mesh::Triangles(int submesh) const {
    // A negative submesh becomes a huge unsigned number, so `at` throws for it as it does for one
    // past the end.
    const auto [first, count] = _submeshRanges.at(static_cast<std::size_t>(submesh));
    return std::span(_indices).subspan(first, count);
}

void Mesh::Check(const Node& node) {
    // Names the field at fault, or the whole mesh where the field is absent.
    const auto field = [&](std::string_view key) { return node.Find(key).value_or(node); };
    const std::size_t vertexCount = _positions.size();
    if (vertexCount < 3)
        field("positions").Fail("a mesh needs at least three positions");
    for (std::size_t i = 0; i < vertexCount; ++i)
        if (!IsFinite(_positions[i]))
            field("positions").Items()[i].Fail("a position must be a finite number");
    // UVs may be left out; every vertex then gets one, so later loops can index both lists alike.
    if (_uvs.empty())
        _uvs.resize(vertexCount);
    else if (_uvs.size() != vertexCount)
        field("uvs").Fail(fmt::format("there are {} UVs for {} positions", _uvs.size(), vertexCount));

    // Triangles for one submesh, or submeshes: the lists of both go through the same checks.
    const bool hasTriangles = node.Find("triangles").has_value(), hasSubmeshes = node.Find("submeshes").has_value();
    // Equal means both or neither, and each is refused.
    if (hasTriangles == hasSubmeshes)
        node.Fail("a mesh has either \"triangles\" or \"submeshes\"");
    if (hasTriangles)
        _submeshes = {std::move(_triangles)};
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    _triangles.clear();
    if (_submeshes.empty())
        field("submeshes").Fail("a mesh needs at least one submesh");

    _indices.clear();
    _submeshRanges.clear();
    for (std::size_t s = 0; s < _submeshes.size(); ++s) {
        const Node list = hasTriangles ? field("triangles") : field("submeshes").Items()[s];
        const std::vector<int>& indices = _submeshes[s];
        // Empty needs its own test, as 0 also divides by 3.
        if (indices.empty() || indices.size() % 3 != 0)
            list.Fail(fmt::format("{} indices do not make whole triangles", indices.size()));
        for (std::size_t i = 0; i < indices.size(); ++i)
            if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertexCount)
                list.Items()[i].Fail(
                    fmt::format("index {} is out of range: the mesh has {} positions", indices[i], vertexCount));
        // Noted before the indices are appended, while the size of `_indices` is still where this
        // submesh starts. Submeshes of 6 and 3 indices get (0, 6) and (6, 3).
        _submeshRanges.emplace_back(_indices.size(), indices.size());
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    }

    if (!_weights.empty() && _weights.size() != vertexCount)
        field("weights").Fail(fmt::format("there are {} weights for {} positions", _weights.size(), vertexCount));
    // Weights refer to bind poses, so a mesh has both or, if it is rigid, neither.
    if (_weights.empty() != _bindPoses.empty())
        node.Fail("a mesh that bends needs both \"weights\" and \"bindPoses\"");
    for (std::size_t v = 0; v < _weights.size(); ++v) {
        const Node vertex = field("weights").Items()[v];
        float total = 0;
        for (int b = 0; b < _weights[v].count; ++b) {
            const BoneWeight& bone = _weights[v].bones[static_cast<std::size_t>(b)];
            const Node pair = vertex.Items()[static_cast<std::size_t>(b)];
            if (static_cast<std::size_t>(bone.bone) >= _bindPoses.size())
                pair.Fail(
                    fmt::format("bone {} is out of range: the mesh has {} bind poses", bone.bone, _bindPoses.size()));
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(bone.weight >= 0 && bone.weight <= 1))
                pair.Fail("a weight is from 0 to 1");
            total += bone.weight;
        }
        // Three weights of 0.3333 pass, at 0.9999; three of 0.33 do not, at 0.99.
        if (std::abs(total - 1) > WeightTolerance)
            vertex.Fail(fmt::format("the weights add up to {}, not 1", total));
    }

    _bindMatrices.clear();
    for (std::size_t b = 0; b < _bindPoses.size(); ++b) {
        const BindPose& pose = _bindPoses[b];
        const Matrix4 matrix = PoseMatrix(pose);
        // A scale of 0 on any axis makes this 0, and the matrix would then have no inverse.
        const float determinant = glm::determinant(matrix);
        if (!IsFinite(pose.position) || !IsFinite(pose.scale) || !std::isfinite(determinant) ||
            std::abs(determinant) < 1e-12f)
            field("bindPoses").Items()[b].Fail("a bind pose must be finite and have no scale of 0");
        _bindMatrices.push_back(glm::inverse(matrix));
    }

    // At least three positions were required above, and the UVs match them in number, so both
    // lists have a front.
    Vector3 min = _positions.front(), max = min;
    Vector2 uvMin = _uvs.front(), uvMax = uvMin;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        min = glm::min(min, _positions[i]);
        max = glm::max(max, _positions[i]);
        uvMin = glm::min(uvMin, _uvs[i]);
        uvMax = glm::max(uvMax, _uvs[i]);
    }
    _bounds = {(min + max) / 2.0f, max - min};
    const Vector2 uvSize = uvMax - uvMin, size = Vector2(max - min);
    // Mesh units that one whole picture spans, by the axis that stretches it more: 2 units across
    // half the picture's width make 4. An axis whose UVs hardly vary counts as 0, and if neither
    // gives a usable ratio, as when UVs were left out, the mesh's longer side stands in.
    const float ratio = std::max(uvSize.x > 1e-6f ? size.x / uvSize.x : 0, uvSize.y > 1e-6f ? size.y / uvSize.y : 0);
    _pictureUnits = std::isfinite(ratio) && ratio > 0 ? ratio : std::max(size.x, size.y);
}

} // namespace engine
