#include "engine/render/line_renderer.h"

#include <cstring>

#include "engine/core/time.h"

namespace engine {

void RibbonRenderer::DrawThrough(DrawList& list, const Material& material, std::span<const Vector3> positions) {
    // Each point holds, until the whole length is known, the length that its line has covered up to it.
    _points.resize(positions.size());
    float covered = 0;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (index > 0)
            covered += glm::distance(positions[index - 1], positions[index]);
        _points[index].position = positions[index];
        _points[index].width = covered;
    }
    const float length = covered;
    for (RibbonPoint& point : _points) {
        const float share = InverseLerp(0, length, point.width);
        point.width = _width * Lerp(1.0f, _taper, share);
        point.color = Lerp(_startColor, _endColor, share);
    }
    DrawRibbon(list, _points, _sprite.Get(), material.ToPaint(), _hasRoundEnds);
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    // The same points again, as a hint sets them in every step, draw as they did.
    if (positions.size() == _positions.size() &&
        std::memcmp(positions.data(), _positions.data(), positions.size_bytes()) == 0)
        return;
    _positions.assign(positions.begin(), positions.end());
    NoteDrawnChange();
}

void LineRenderer::Draw(DrawList& list, const Material& material) {
    if (_useWorldSpace)
        list.SetTransform(Matrix4(1));
    DrawThrough(list, material, _positions);
}

void TrailRenderer::Clear() {
    if (!_positions.empty())
        NoteDrawnChange();
    _positions.clear();
    _times.clear();
    _drawnPositions.clear();
}

void TrailRenderer::Draw(DrawList& list, const Material& material) {
    list.SetTransform(Matrix4(1));
    DrawThrough(list, material, _positions);
}

void TrailRenderer::LateUpdate() {
    for (; !_times.empty() && Time::Now() - _times.back() > _time; _times.pop_back())
        _positions.pop_back();

    // The newest point rides on the object until it is far enough from the one before to be left behind.
    if (_positions.size() < 2 || glm::distance(_positions[0], _positions[1]) >= _minVertexDistance) {
        _positions.emplace(_positions.begin());
        _times.emplace(_times.begin());
    }
    _positions.front() = Position();
    _times.front() = Time::Now();

    // A trail whose object stands still keeps two points where it stands, renewed as they expire, and draws as it did.
    if (_positions.size() != _drawnPositions.size() ||
        std::memcmp(_positions.data(), _drawnPositions.data(), _positions.size() * sizeof(Vector3)) != 0) {
        _drawnPositions.assign(_positions.begin(), _positions.end());
        NoteDrawnChange();
    }
}

} // namespace engine
