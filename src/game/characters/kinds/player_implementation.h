#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/grid/chain.h"
#include "game/characters/character_implementation.h"

namespace game {

/// The hero. It keeps what the selection rules need to know of the chain so far, and decides what a hit on him does.
class PlayerImplementation : public CharacterImplementation {
public:
    void Initialize() override { _armorDamageImpact.reset(); }
    /// While he wears armour, the attacker is hit instead.
    Task TakeDamage(DamageInfo info) override;
    void SetArmorDamageImpact(const GameImpactInfo& impact) { _armorDamageImpact = impact; }

    void SetCurrentLine(const Chain& line);
    /// Up by one for each plain enemy, and down by its armour for an armoured one.
    int SelectedCaractersCounter() const { return _selectedCaractersCounter; }
    int TotalPoints() const { return 0; }
    bool CanChangeColor() const { return _canChangeColor; }
    /// Empty while the chain has none.
    const std::string& CurrentColor() const { return _currentColor; }
    bool IsFinishLastTile() const { return _isFinishLastTile; }

private:
    void FollowColor(const CharacterImplementation& enemy);

    DamageInfo _armorDamageInfo;

    std::optional<GameImpactInfo> _armorDamageImpact;
    int _selectedCaractersCounter = 0;
    std::string _currentColor;
    bool _canChangeColor = false, _isFinishLastTile = false;

    BOOST_DESCRIBE_CLASS(PlayerImplementation, (CharacterImplementation), (), (), (_armorDamageInfo))
};

} // namespace game
