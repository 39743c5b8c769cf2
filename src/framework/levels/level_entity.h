#pragma once

#include "engine/render/sprite.h"
#include "framework/framework.h"

namespace framework {

/// The base of everything that level data places on a grid.
class LevelEntity : public Component {
public:
    /// The footprint, in columns and rows.
    Vector2Int EditorSize() const { return _editorSize; }
    /// Added to the entity's place when it is spawned to fall in.
    Vector3 SpawnOffset() const { return _spawnOffset; }
    /// Marks the entity's cells in a level editor's preview; play never shows it.
    const Ref<SceneObject>& EditorCellPlacer() const { return _editorCellPlacer; }

    /// Run by a level editor when it shows the entity in its preview and when it takes it away; play never runs
    /// them.
    virtual void EditorInitialize() {}
    virtual void EditorDispose() {}

private:
    Vector2Int _editorSize{1, 1};
    Ref<SceneObject> _editorCellPlacer;
    Vector3 _spawnOffset{0};
    // What a level editor shows for the entity.
    Ref<Sprite> _editorSprite;
    std::string _editorText;

    BOOST_DESCRIBE_CLASS(LevelEntity, (Component), (), (),
                         (_editorSize, _editorCellPlacer, _spawnOffset, _editorSprite, _editorText))
};

} // namespace framework
