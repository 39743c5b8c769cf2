#pragma once

#include "framework/framework.h"

namespace framework {

/// The base of everything that level data places on a grid.
class LevelEntity : public Component {
public:
    /// The footprint, in columns and rows.
    Vector2Int EditorSize() const { return _editorSize; }
    /// Added to the entity's place when it is spawned to fall in.
    Vector3 SpawnOffset() const { return _spawnOffset; }

private:
    Vector2Int _editorSize{1, 1};
    Vector3 _spawnOffset{0};

    BOOST_DESCRIBE_CLASS(LevelEntity, (Component), (), (), (_editorSize, _spawnOffset))
};

} // namespace framework
