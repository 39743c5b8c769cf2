// The player's stats: tapping an item previews what equipping it would change, and a button equips it.
#pragma once

#include "engine/ui/controls.h"
#include "examples/examples.h"
#include "framework/economy/characteristics/player_characteristics_ui.h"
#include "framework/scene_kit/feedback/game_impact_info.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/switchable_elements.h"

namespace examples {

struct StatsExampleShowInfo : ScreenBaseShowInfo, IPlayerCharacteristicsScreenShowInfo {
    Ref<IPlayerCharacteristicsManager> manager;

    Ref<IPlayerCharacteristicsManager> GetPlayerCharacteristicsManager() const override { return manager; }
    void SetPlayerCharacteristicsManager(Ref<IPlayerCharacteristicsManager> value) override { manager = value; }
};

/// An item to try on: the parts of the stats that it sets, each under its slot's key.
struct StatsExampleItem {
    Required<Button> Button;
    /// A term.
    std::string Name;
    std::vector<PlayerCharacteristicsInfo> Parts;

    BOOST_DESCRIBE_CLASS(StatsExampleItem, (), (Button, Name, Parts), (), ())
};

class StatsExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

private:
    void Select(size_t index);
    void Equip();
    void TakeOffAll();
    void ShowChoice();

    std::vector<StatsExampleItem> _items;
    Required<Button> _equipButton, _takeOffButton;
    /// Greys the equip button while nothing is chosen.
    Required<SwitchableUiImageElement> _equipLook;
    Required<TextUniversal> _hintText;
    /// Terms: with nothing chosen, and with the chosen item's name as {0}.
    std::string _pickFormat, _chosenFormat;
    GameImpactInfo _equipImpact;
    std::optional<size_t> _selected;

    BOOST_DESCRIBE_CLASS(StatsExampleScreen, (MonetizationBaseScreen), (), (),
                         (_items, _equipButton, _takeOffButton, _equipLook, _hintText, _pickFormat, _chosenFormat,
                          _equipImpact))
};

} // namespace examples
