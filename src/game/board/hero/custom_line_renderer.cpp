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
    // A hint draws its chain over and over, so the glows are put away hidden for the next one, not destroyed.
    for (const auto& glow : _characterGlowSpriteRenderer)
        if (glow) {
            glow->GetSceneObject().SetActive(false);
            _spareGlows.push_back(glow);
        }
    _characterGlowSpriteRenderer.clear();
}

void ColorChangerLineRenderer::Prepare() {
    // A piece runs between two cells.
    _lineRenderer->ReservePositions(2);
    _characterGlowSpriteRenderer.reserve(1);
    // Glows live under a root that other screens may replace.
    std::erase_if(_spareGlows, std::logical_not());
    if (!_spareGlows.empty() || !_characterGlowSpriteRenderer.empty())
        return;
    const Ref<SpriteRenderer> glow = Instantiate<SpriteRenderer>(_characterGlow, Vector3(), {},
                                                                 GameContainer::Instance()->DefaultSpawnObjectsRoot());
    glow->GetSceneObject().SetActive(false);
    _spareGlows.push_back(glow);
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
    Ref<SpriteRenderer> glow;
    while (!glow && !_spareGlows.empty()) {
        glow = _spareGlows.back();
        _spareGlows.pop_back();
    }
    if (glow) {
        glow->GetSceneObject().SetPosition(coords.back());
        glow->GetSceneObject().SetActive(true);
    } else {
        glow = Instantiate<SpriteRenderer>(_characterGlow, coords.back(), {},
                                           GameContainer::Instance()->DefaultSpawnObjectsRoot());
    }
    glow->SetColor(_currentColor);
    _characterGlowSpriteRenderer.push_back(glow);
}

void DefaultLineRenderer::Prepare() {
    ColorChangerLineRenderer::Prepare();
    _lineGlowRenderer->ReservePositions(2);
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
