// The records that a layout attaches to its cells and characters.
#pragma once

#include "framework/levels/level_entity.h"
#include "game/game.h"

namespace game {

class LevelCreateData;

class LevelEditorData : public Object {
public:
    /// When the cell or character is created.
    virtual void Apply(Ref<LevelEntity> created, bool isInitialize) const = 0;
    /// When the level begins: before the first refill, and after it.
    virtual Task ApplyOnStartAttack(Ref<LevelEntity> /*created*/) const { return {}; }
    virtual Task ApplyOnStartAngry(Ref<LevelEntity> /*created*/) const { return {}; }

    /// At load: throws ContentError when the record cannot work on that cell of the layout.
    virtual void CheckPlace(const LevelCreateData& /*layout*/, Vector2Int /*cell*/) const {}

    BOOST_DESCRIBE_CLASS(LevelEditorData, (), (), (), ())
};

using LevelEditorDatas = std::vector<std::shared_ptr<LevelEditorData>>;

/// Marks a plain cell.
class CellLevelEditorData : public LevelEditorData {
public:
    void Apply(Ref<LevelEntity>, bool) const override {}

    BOOST_DESCRIBE_CLASS(CellLevelEditorData, (LevelEditorData), (), (), ())
};

/// Marks the start or the finish.
class SpecialEntityEditorData : public LevelEditorData {
public:
    void Apply(Ref<LevelEntity>, bool) const override {}

    BOOST_DESCRIBE_CLASS(SpecialEntityEditorData, (LevelEditorData), (), (), ())
};

/// An object that a layout places. A character remembers the one that placed it.
struct LevelEntitySpawnInfo {
    Vector3 Position{0};
    Ref<LevelEntity> Prefab;
    LevelEditorDatas Datas;

    /// The first record that is a T, or null.
    template <class T>
    const T* TryGetData() const {
        for (const auto& data : Datas)
            if (const T* match = dynamic_cast<const T*>(data.get()))
                return match;
        return nullptr;
    }
};

} // namespace game
