// Thick lines: one through given points, and one that a moving object leaves behind.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite.h"

namespace engine {

/// What lines and trails share: a width and a colour that change evenly from the start to the end.
class RibbonRenderer : public Drawable {
public:
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) {
        if (Rewrite(_startColor, color))
            NoteDrawnChange();
    }
    Color EndColor() const { return _endColor; }
    void SetEndColor(Color color) {
        if (Rewrite(_endColor, color))
            NoteDrawnChange();
    }
    /// In the units of the points.
    float Width() const { return _width; }
    void SetWidth(float width) {
        if (Rewrite(_width, width))
            NoteDrawnChange();
    }

    /// What it draws follows from its points and the fields above, each of which notes its changes.
    bool KeepsRecord() const override { return true; }

protected:
    void ReservePoints(std::size_t count) { _points.reserve(count); }
    /// Draws through the points, in the list's current transform.
    void DrawThrough(DrawList& list, const Material& material, std::span<const Vector3> positions);

private:
    /// Its middle column is the line's cross-section.
    Ref<Sprite> _sprite;
    Color _startColor = Color::White(), _endColor = Color::White();
    float _width = 0.1f;
    /// The width at the end, as a share of that at the start.
    float _taper = 1;
    bool _hasRoundEnds = true;
    std::vector<RibbonPoint> _points;

    BOOST_DESCRIBE_CLASS(RibbonRenderer, (Drawable), (), (),
                         (_sprite, _startColor, _endColor, _width, _taper, _hasRoundEnds))
};

class LineRenderer : public RibbonRenderer {
public:
    std::span<const Vector3> Positions() const { return _positions; }
    /// The same points again note no change.
    void SetPositions(std::span<const Vector3> positions);
    /// Room for so many positions, so that setting them later takes no memory.
    void ReservePositions(std::size_t count) {
        _positions.reserve(count);
        ReservePoints(count);
    }

    void Draw(DrawList& list, const Material& material) override;

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;

    BOOST_DESCRIBE_CLASS(LineRenderer, (RibbonRenderer), (), (), (_positions, _useWorldSpace))
};

/// The line starts at the object and ends where it was `time` seconds ago.
class TrailRenderer : public RibbonRenderer {
public:
    /// In world space, newest first.
    std::span<const Vector3> Positions() const { return _positions; }
    void Clear();

    void Draw(DrawList& list, const Material& material) override;

private:
    void WhenDisabled() override { Clear(); }
    void LateUpdate() override;

    float _time = 0.25f;
    /// Points are kept at least this far apart.
    float _minVertexDistance = 0.1f;
    std::vector<Vector3> _positions;
    std::vector<double> _times;
    /// The positions when a change was last noted.
    std::vector<Vector3> _drawnPositions;

    BOOST_DESCRIBE_CLASS(TrailRenderer, (RibbonRenderer), (), (), (_time, _minVertexDistance))
};

} // namespace engine
