/*
 * Lets the player try an item on before equipping it. Selecting adds the item's parts as temporary
 * stats, equipping clears those and sets the same parts for good, and taking off removes the parts
 * of every item. The previewed item's index is kept in _selected, and ShowChoice has to follow
 * each change to it, so that the hint and the equip button agree with it.
 */
#include "examples/meta/stats_example_screen.h"

#include "examples/meta/own_show_info.h"

namespace examples {

void StatsExampleScreen::Create() {
    // The handlers keep an index and not the item, so the list has to hold its order afterwards.
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i].Button->OnClick.Add(this, [this, i] { Select(i); });
    _equipButton->OnClick.Add(this, &StatsExampleScreen::Equip);
    _takeOffButton->OnClick.Add(this, &StatsExampleScreen::TakeOffAll);
    MonetizationBaseScreen::Create();
}

void StatsExampleScreen::Initialize(const ShowInfoPtr& data) {
    auto info = OwnShowInfo<StatsExampleShowInfo>(data);
    info->manager = PlayerCharacteristicsManager::Instance();
    MonetizationBaseScreen::Initialize(info);
}

void StatsExampleScreen::Show() {
    // Cleared before the base class shows, so that a preview from an earlier visit does not carry
    // over.
    PlayerCharacteristicsManager::Instance()->CleanTemporary(true);
    _selected.reset();
    MonetizationBaseScreen::Show();
    ShowChoice();
}

void StatsExampleScreen::Select(size_t index) {
    _selected = index;
    // A silent clean would leave the bars of the last item's other stats showing its preview.
    const Ref<PlayerCharacteristicsManager> stats = PlayerCharacteristicsManager::Instance();
    stats->CleanTemporary(false);
    stats->AddListTemporary(_items[index].Parts);
    ShowChoice();
}

void StatsExampleScreen::Equip() {
    // With nothing chosen there is no index to read the parts from.
    if (!_selected)
        return;
    const Ref<PlayerCharacteristicsManager> stats = PlayerCharacteristicsManager::Instance();
    // The preview goes first, so that the item is not both previewed and equipped.
    stats->CleanTemporary(false);
    stats->SetPartCharacteristics(_items[*_selected].Parts);
    _equipImpact.Impact();
    _selected.reset();
    ShowChoice();
}

void StatsExampleScreen::TakeOffAll() {
    const Ref<PlayerCharacteristicsManager> stats = PlayerCharacteristicsManager::Instance();
    stats->CleanTemporary(false);
    // The screen keeps no record of what is worn, so it asks for the removal of every item's
    // parts. Items that share a key and type ask for the same one again.
    for (const StatsExampleItem& item : _items)
        for (const PlayerCharacteristicsInfo& part : item.Parts)
            stats->RemovePartCharacteristics(part.Key(), part.Type);
    _selected.reset();
    ShowChoice();
}

void StatsExampleScreen::ShowChoice() {
    if (_selected)
        _hintText->SetText(_chosenFormat, FormatArgs{_hintText->Translate(_items[*_selected].Name)});
    else
        _hintText->SetText(_pickFormat);
    _equipButton->SetInteractable(_selected.has_value());
    _equipLook->SwitchActivity(_selected.has_value());
}

} // namespace examples
