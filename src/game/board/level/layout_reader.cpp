// Turns an authored map of symbols into LevelCreateData.
#include <charconv>
#include <ranges>
#include <set>

#include <fmt/format.h>

#include "engine/assets/read.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/character_level_editor_data.h"
#include "game/board/level/level_create_data.h"
#include "game/board/tiles/tile.h"
#include "game/board/tiles/tile_addon.h"
#include "game/characters/character.h"
#include "game/characters/character_color_settings.h"

namespace game {

namespace {

/// The most cells on a side of a board. The largest board of the game has 8, and the benchmark doubles it; the time of
/// a turn grows faster than the number of cells.
constexpr int LargestSide = 24;
/// How far from the middle a board may lie, so that every cell's place stays a small number.
constexpr int FarthestOrigin = 1000;
/// The highest armour: far above any chain that a board of the largest size can hold.
constexpr int HighestArmour = LargestSide * LargestSide;

/// A value that is read later, or never.
struct UnreadNode {
    std::optional<Node> Value;

    friend void Read(const Node& node, UnreadNode& unread) { unread.Value = node; }
};

struct AuthoredLayout {
    /// Rows of tokens, top row first.
    UnreadNode Map;
    /// Only the symbols in use are read, so a level loads no more templates than it places.
    UnreadNode Legend;
    /// A token that applies to every cell.
    std::string Everywhere;
    /// The bottom-left cell; without it the map is centred.
    std::optional<Vector2Int> Origin;
    /// Added to a character's falling delay for each row below it.
    float RowFallingDelay = 0;
    /// Characters to add to a running level, which need no start and no finish.
    bool IsAddition = false;
    int CellSize = 1;
    Vector2 CellOffset{0};
    Required<Tile> TilePrefab;
    Required<Tile> FinishTilePrefab;
    std::string Class;
};
BOOST_DESCRIBE_STRUCT(AuthoredLayout, (),
                      (Map, Legend, Everywhere, Origin, RowFallingDelay, IsAddition, CellSize, CellOffset, TilePrefab,
                       FinishTilePrefab, Class))

struct LegendEntry {
    Ref<Character> Places;
    std::shared_ptr<CharacterLevelEditorData> Setup;
    std::vector<std::shared_ptr<TileAddonData>> Addons;
    bool IsStart = false;
    bool IsFinish = false;
    /// The board has no cell here.
    bool IsGap = false;
};
BOOST_DESCRIBE_STRUCT(LegendEntry, (), (Places, Setup, Addons, IsStart, IsFinish, IsGap))

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        size_t length = std::min(text.find(separator), text.size());
        if (length > 0)
            words.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

bool HasArmedTrap(const LevelTileSpawnInfo& tile) {
    bool attacks = false;
    for (const auto& data : tile.Datas) {
        const auto& addonData = dynamic_cast<const TileAddonData&>(*data);
        std::shared_ptr<TileAddon> addon = addonData.Config->CreateAddon(&addonData);
        if (addon->CancelAttack())
            return false;
        attacks |= addon->HasAttack();
    }
    return attacks;
}

class LayoutReader {
public:
    LayoutReader(const Node& node, LevelCreateData& layout) : _node(node), _layout(layout) {}

    void ReadLayout() {
        ReadFields(_node, _authored);
        if (!_authored.Map.Value || !_authored.Legend.Value)
            _node.Fail("a layout needs a map and a legend");
        _map = &*_authored.Map.Value;
        _legend = &*_authored.Legend.Value;
        if (_authored.CellSize < 1)
            _node.Fail("cellSize must be at least 1");
        LevelCreatorMainData& main = _layout.MainData;
        main.TilePrefab = _authored.TilePrefab;
        main.FinishTilePrefab = _authored.FinishTilePrefab;
        main.Grid = {.CellOffset = _authored.CellOffset, .CellSize = _authored.CellSize};

        ReadMap();
        if (!_authored.IsAddition && !(main.StartPointInfo.IsSpawned && main.FinishPointInfo.IsSpawned))
            _map->Fail("a map needs a start and a finish");
        CheckPlaces();
    }

private:
    /// The cells that someone stands on at the start.
    struct Standing {
        Vector2Int Anchor;
        std::vector<Vector2Int> Cells;
    };

    void ReadMap() {
        _rows = _map->Items();
        if (_rows.empty())
            _map->Fail("the map is empty");
        if (std::ssize(_rows) > LargestSide)
            _map->Fail(fmt::format("the map has {} rows, and a board may have at most {}", _rows.size(), LargestSide));
        std::ranges::reverse(_rows);
        Vector2Int size(Split(_rows.front().AsString(), ' ').size(), _rows.size());
        if (size.x > LargestSide)
            _rows.front().Fail(
                fmt::format("this row has {} cells, and a board may have at most {}", size.x, LargestSide));
        _layout.MainData.Grid.GridSize = size;
        if (const std::optional<Vector2Int>& origin = _authored.Origin;
            origin && (std::abs(origin->x) > FarthestOrigin || std::abs(origin->y) > FarthestOrigin))
            _node.Find("origin")->Fail(
                fmt::format("an origin lies at most {} cells from 0 on each axis", FarthestOrigin));
        _origin = _authored.Origin.value_or(-GridData::GetStartOffset(size));

        for (int row = 0; row < size.y; ++row) {
            std::vector<std::string_view> tokens = Split(_rows[row].AsString(), ' ');
            if (std::ssize(tokens) != size.x)
                _rows[row].Fail(fmt::format("this row has {} cells and the bottom row {}", tokens.size(), size.x));
            for (int column = 0; column < size.x; ++column)
                ReadCell(fmt::format("{}+{}", tokens[column], _authored.Everywhere), _origin + Vector2Int(column, row));
        }
    }

    void ReadCell(const std::string& token, Vector2Int cell) {
        LevelTileSpawnInfo tile{cell, {}};
        bool isGap = false;
        for (std::string_view symbol : Split(token, '+')) {
            LegendEntry entry = ReadSymbol(symbol, cell);
            isGap |= entry.IsGap;
            tile.Datas.insert(tile.Datas.end(), entry.Addons.begin(), entry.Addons.end());
            if (entry.Places)
                Place(entry, cell);
            if (entry.IsStart)
                Mark(_layout.MainData.StartPointInfo, "start", cell, {1, 1});
            if (entry.IsFinish)
                Mark(_layout.MainData.FinishPointInfo, "finish", cell, _authored.FinishTilePrefab->EditorSize());
        }
        if (!isGap)
            _layout.Tiles.push_back(std::move(tile));
    }

    /// A character's symbol may be followed by its armour, and then by "!" when it starts angry.
    LegendEntry ReadSymbol(std::string_view symbol, Vector2Int cell) const {
        const Node& legend = *_legend;
        std::string_view name = symbol, armour;
        bool isAngry = !legend.Find(name) && name.ends_with('!');
        if (isAngry)
            name.remove_suffix(1);
        if (!legend.Find(name)) {
            armour = name.substr(name.find_last_not_of("0123456789") + 1);
            name.remove_suffix(armour.size());
        }
        std::optional<Node> meaning = legend.Find(name);
        if (!meaning)
            Fail(cell, fmt::format("the legend has no \"{}\"", symbol));

        LegendEntry entry;
        ReadFields(*meaning, entry);
        if (name == symbol)
            return entry;
        if (!entry.Places)
            Fail(cell, fmt::format("\"{}\" is no character, so it has neither armour nor anger", name));
        if (!entry.Setup) {
            entry.Setup = std::make_shared<CharacterLevelEditorData>();
            entry.Setup->SelectCounter = entry.Places->StartMinimalSize();
        }
        entry.Setup->IsAngryEnemy |= isAngry;
        if (!armour.empty()) {
            int value = 0;
            const auto [end, error] = std::from_chars(armour.data(), armour.data() + armour.size(), value);
            if (error != std::errc() || value > HighestArmour)
                Fail(cell, fmt::format("the armour of \"{}\" is {}, and it may be at most {}", symbol, armour,
                                       HighestArmour));
            entry.Setup->SelectCounter = value;
        }
        return entry;
    }

    /// `cell` is the lower left of the character's footprint.
    void Place(const LegendEntry& entry, Vector2Int cell) {
        const GridData& grid = _layout.MainData.Grid;
        Vector2Int size = entry.Places->EditorSize();
        if (size != Vector2Int(1, 1) && GridController::IsPulledByGravity(*entry.Places))
            Fail(cell, "a character that covers several cells must be static");

        // An even side is measured from between its first two cells, and an odd one from its first.
        Vector2 shift = Vector2(1 - size % 2) * grid.RealCellSize() / 2.0f;
        LevelEntitySpawnInfo entity{grid.WorldPositionGame(cell) + Vector3(shift, 0), entry.Places, {}};
        if (entry.Setup) {
            entry.Setup->FallingDelay += _authored.RowFallingDelay * static_cast<float>(cell.y - _origin.y);
            entity.Datas.push_back(entry.Setup);
        }
        _layout.Entities.push_back(std::move(entity));
        _standing.push_back({cell, GridData::Footprint(cell, size)});
    }

    void Mark(SpecialEditorEntityInfo& point, std::string_view name, Vector2Int cell, Vector2Int size) {
        if (point.IsSpawned)
            Fail(cell, fmt::format("there is a {} already", name));
        point = {true, cell};
        _standing.push_back({cell, GridData::Footprint(GridData::GetStartIndex(cell, size), size)});
    }

    void CheckPlaces() const {
        std::set<Vector2Int, Vector2IntLess> taken;
        for (const auto& [anchor, cells] : _standing) {
            for (const Vector2Int& cell : cells) {
                if (!_layout.HasCell(cell))
                    Fail(anchor, "what stands here does not fit on the board");
                if (!taken.insert(cell).second)
                    Fail(cell, "two things stand here");
            }
        }
        for (const LevelTileSpawnInfo& tile : _layout.Tiles) {
            if (taken.contains(tile.Index) && HasArmedTrap(tile))
                Fail(tile.Index, "nobody can start on a trap");
            try {
                for (const auto& data : tile.Datas)
                    data->CheckPlace(_layout, tile.Index);
            } catch (const ContentError& error) {
                Fail(tile.Index, error.what());
            }
        }
    }

    [[noreturn]] void Fail(Vector2Int cell, std::string_view reason) const {
        Vector2Int place = cell - _origin;
        _rows[place.y].Fail(fmt::format("column {}: {}", place.x + 1, reason));
    }

    const Node& _node;
    LevelCreateData& _layout;
    AuthoredLayout _authored;
    /// The map and the legend, once ReadLayout has found them.
    const Node* _map = nullptr;
    const Node* _legend = nullptr;
    /// Bottom row first.
    std::vector<Node> _rows;
    Vector2Int _origin{0, 0};
    std::vector<Standing> _standing;
};

} // namespace

void Read(const Node& node, LevelCreateData& layout) {
    Node fields = node.For(layout);
    LayoutReader(fields, layout).ReadLayout();
}

} // namespace game
