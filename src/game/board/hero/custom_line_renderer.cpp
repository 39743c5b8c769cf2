#include "game/board/hero/custom_line_renderer.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "framework/state/game_container.h"

namespace game {

namespace {

void Tint(LineRenderer& line, Color color) {
    line.SetStartColor(color);
    line.SetEndColor(color);
}

} // namespace

void ColorChangerLineRenderer::Dispose() {
    for (const auto& glow : std::exchange(_characterGlowSpriteRenderer, {}))
        if (glow)
            glow->GetSceneObject().Destroy();
}

void ColorChangerLineRenderer::SetColor(std::string_view color) {
    // Called on every step of a drawn or hinted chain, so it looks the name up without building anything.
    const std::pair<std::string_view, Color> named[] = {
        {"Red", _redColor}, {"Blue", _blueColor}, {"Green", _greenColor}, {"Yellow", _yellowColor}};
    const auto* found = std::ranges::find(named, color, &std::pair<std::string_view, Color>::first);
    _currentColor = found == std::end(named) ? Color::White() : found->second;
}

void ColorChangerLineRenderer::SetCoords(std::span<const Vector3> coords) {
    _lineRenderer->SetPositions(coords);
    const auto glow = Instantiate<SpriteRenderer>(_characterGlow, coords.back(), {},
                                                  GameContainer::Instance()->DefaultSpawnObjectsRoot());
    glow->SetColor(_currentColor);
    _characterGlowSpriteRenderer.push_back(glow);
}

void DefaultLineRenderer::SetColor(std::string_view color) {
    ColorChangerLineRenderer::SetColor(color);
    Tint(*_lineRenderer, Color::White());
    Tint(*_lineGlowRenderer, _currentColor);
}

void DefaultLineRenderer::SetCoords(std::span<const Vector3> coords) {
    _lineGlowRenderer->SetPositions(coords);
    ColorChangerLineRenderer::SetCoords(coords);
}

void ConnectorsController::ShowConnector(Vector3 previousTilePosition, Vector3 currentTilePosition) const {
    _connector->SetActive(true);
    GetSceneObject().SetPosition(previousTilePosition);
    GetSceneObject().LookAt(currentTilePosition);
}

} // namespace game
