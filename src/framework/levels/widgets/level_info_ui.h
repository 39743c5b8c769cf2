// Parts of a screen that show or hide by the current level's tags.
#pragma once

#include "framework/scene_kit/screen_component.h"

namespace framework {

class SwitchableUiElementBase;

/// Switches an element on when the level matches.
class LevelInfoUiInfoBase : public Object {
public:
    bool IsInvert = false;
    Required<SwitchableUiElementBase> SwitchableUiElement;

    virtual void Refresh() = 0;

protected:
    void Apply(bool result) const;

    BOOST_DESCRIBE_CLASS(LevelInfoUiInfoBase, (), (IsInvert, SwitchableUiElement), (), ())
};

class LevelGameModeUiInfo : public LevelInfoUiInfoBase {
public:
    std::string GameMode;

    void Refresh() override;

    BOOST_DESCRIBE_CLASS(LevelGameModeUiInfo, (LevelInfoUiInfoBase), (GameMode), (), ())
};

class LevelTutorialInfoUiInfo : public LevelInfoUiInfoBase {
public:
    std::string TutorialType;

    void Refresh() override;

    BOOST_DESCRIBE_CLASS(LevelTutorialInfoUiInfo, (LevelInfoUiInfoBase), (TutorialType), (), ())
};

class LevelTypeUiInfo : public LevelInfoUiInfoBase {
public:
    std::string LevelType;

    void Refresh() override;

    BOOST_DESCRIBE_CLASS(LevelTypeUiInfo, (LevelInfoUiInfoBase), (LevelType), (), ())
};

class CommonLevelInfoUiController : public Component, public IScreenComponent {
public:
    void Show() override;

private:
    std::vector<Owned<LevelInfoUiInfoBase>> _infos;

    BOOST_DESCRIBE_CLASS(CommonLevelInfoUiController, (Component), (), (), (_infos))
};

/// Holds a hint for each kind of tutorial.
class CommonTutorualUiComponentBase : public Component, public IScreenComponent {
public:
    struct LevelTutorialInfo {
        std::string Type;
        Required<SceneObject> Tutorial;

        BOOST_DESCRIBE_CLASS(LevelTutorialInfo, (), (Type, Tutorial), (), ())
    };

    /// Shows the hints of that type, and hides the others.
    void ApplyTutorial(std::string_view type) const;

private:
    std::vector<LevelTutorialInfo> _levelTutorialInfos;

    BOOST_DESCRIBE_CLASS(CommonTutorualUiComponentBase, (Component), (), (), (_levelTutorialInfos))
};

class CommonLevelTutorualUiComponent : public CommonTutorualUiComponentBase {
public:
    void Show() override;

    BOOST_DESCRIBE_CLASS(CommonLevelTutorualUiComponent, (CommonTutorualUiComponentBase), (), (), ())
};

} // namespace framework
