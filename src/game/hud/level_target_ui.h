// The level's targets, with what is left of each.
#pragma once

#include "engine/ui/image.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/board/level/level_target_controller.h"
#include "game/hud/game_screen.h"

namespace game {

class LevelTargetUiElementBase : public Component {
public:
    virtual void Initialize(Ref<LevelTargetInfo> info);
    virtual void Dispose();

protected:
    virtual void InfoOnKillsCountChanged(int /*killsCount*/) {}
    virtual void InfoOnComplete();

    Ref<LevelTargetInfo> _info;

private:
    Required<Image> _image;
    /// False to keep showing what the target was at first.
    bool _canUpdate = false;
    GameObjectsSwitcher _completeSwitcher;
    Required<DynamicUiElementsSequence> _completeSequence;

    BOOST_DESCRIBE_CLASS(LevelTargetUiElementBase, (Component), (), (),
                         (_image, _canUpdate, _completeSwitcher, _completeSequence))
};

class LevelTargetUiElement : public LevelTargetUiElementBase {
public:
    void Initialize(Ref<LevelTargetInfo> info) override;

private:
    void InfoOnKillsCountChanged(int killsCount) override;

    Required<TextUniversal> _text;
    /// Given the shown value, and the target's count.
    std::string _textFormat = "{0}";
    bool _isIncreaseValue = false;

    BOOST_DESCRIBE_CLASS(LevelTargetUiElement, (LevelTargetUiElementBase), (), (),
                         (_text, _textFormat, _isIncreaseValue))
};

/// A mark for each of a boss's lives, which are used up from the last.
class BossLevelTargetUiElement : public LevelTargetUiElementBase {
public:
    void Initialize(Ref<LevelTargetInfo> info) override;
    void Dispose() override;

private:
    void InfoOnKillsCountChanged(int killsCount) override;

    std::vector<Required<DynamicUiElement>> _items;
    int _lastKillsCount = 0;

    BOOST_DESCRIBE_CLASS(BossLevelTargetUiElement, (LevelTargetUiElementBase), (), (), (_items))
};

/// The elements that have been made for a level's targets.
class LevelTargetUiElements {
public:
    struct Templates {
        Ref<LevelTargetUiElementBase> Plain, Boss, StateBoss;
    };

    void Add(const Ref<LevelTargetInfo>& target, const Templates& templates, const Ref<SceneObject>& root);
    void Clear();

private:
    std::vector<Ref<LevelTargetUiElementBase>> _elements;
};

class LevelTargetUiController : public HudComponent {
public:
    void Hide() override;

private:
    void Follow(const Ref<Level>& level) override;

    Required<LevelTargetUiElementBase> _itemPrefab, _bossItemPrefab, _stateBossItemPrefab;
    Required<SceneObject> _itemsRoot;

    LevelTargetUiElements _items;

    BOOST_DESCRIBE_CLASS(LevelTargetUiController, (HudComponent), (), (),
                         (_itemPrefab, _bossItemPrefab, _stateBossItemPrefab, _itemsRoot))
};

} // namespace game
