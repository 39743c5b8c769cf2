// One piece of the drawn chain: a line between two cells, which ends in a glow.
#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

namespace game {

class CustomLineRendererImpl : public Object {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}
    /// Makes ready, hidden, what drawing a piece needs, so that a chain drawn later makes nothing.
    virtual void Prepare() {}
    /// An enemy's colour by name; anything else is white.
    virtual void SetColor(std::string_view /*color*/) {}
    virtual void SetCoords(std::span<const Vector3> /*coords*/) {}

    BOOST_DESCRIBE_CLASS(CustomLineRendererImpl, (), (), (), ())
};

/// The line keeps its template's look, and only the glow at its end is tinted.
class ColorChangerLineRenderer : public CustomLineRendererImpl {
public:
    void Dispose() override;
    void Prepare() override;
    void SetColor(std::string_view color) override;
    void SetCoords(std::span<const Vector3> coords) override;

protected:
    Required<LineRenderer> _lineRenderer;
    Color _currentColor = Color::White();

private:
    Required<SpriteRenderer> _characterGlow;
    Color _blueColor, _greenColor, _yellowColor, _redColor;

    std::vector<Ref<SpriteRenderer>> _characterGlowSpriteRenderer;
    /// Glows of earlier chains, hidden, for the next ones to take.
    std::vector<Ref<SpriteRenderer>> _spareGlows;

    BOOST_DESCRIBE_CLASS(ColorChangerLineRenderer, (CustomLineRendererImpl), (), (_lineRenderer),
                         (_characterGlow, _blueColor, _greenColor, _yellowColor, _redColor))
};

/// A white line over a tinted one.
class DefaultLineRenderer : public ColorChangerLineRenderer {
public:
    void Prepare() override;
    void SetColor(std::string_view color) override;
    void SetCoords(std::span<const Vector3> coords) override;

private:
    Required<LineRenderer> _lineGlowRenderer;

    BOOST_DESCRIBE_CLASS(DefaultLineRenderer, (ColorChangerLineRenderer), (), (), (_lineGlowRenderer))
};

class CustomLineRenderer : public Component {
public:
    void Initialize() const { _implementation->Initialize(); }
    void Dispose() const { _implementation->Dispose(); }
    void Prepare() const { _implementation->Prepare(); }
    void SetColor(std::string_view color) const { _implementation->SetColor(color); }
    void SetCoords(std::span<const Vector3> coords) const { _implementation->SetCoords(coords); }

private:
    Owned<CustomLineRendererImpl> _implementation;

    BOOST_DESCRIBE_CLASS(CustomLineRenderer, (Component), (), (), (_implementation))
};

/// A stream of particles from one cell to another.
class ConnectorsController : public Component {
public:
    void ShowConnector(Vector3 previousTilePosition, Vector3 currentTilePosition) const;
    void SetAttackConnectors() const { _connector->SetStartColor(_attackColor); }
    void SetNormalConnectors() const { _connector->SetStartColor(_color); }
    void HideAllConnectors() const { _connector->SetActive(false); }

private:
    Required<ParticleSystem> _connector;
    Color _color, _attackColor;

    BOOST_DESCRIBE_CLASS(ConnectorsController, (Component), (), (), (_connector, _color, _attackColor))
};

} // namespace game
