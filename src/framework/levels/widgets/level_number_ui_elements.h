// Texts that show a level's number.
#pragma once

#include "framework/scene_kit/screen_component.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

class LevelNumberUiElementBase : public Component, public IScreenComponent {
public:
    void Show() override;

private:
    virtual int Index() const = 0;

    Required<TextUniversal> _levelText;
    /// Added to the index.
    int _offset = 1;
    bool _shouldUseCustomFormat = false;
    std::string _customFormat;

    BOOST_DESCRIBE_CLASS(LevelNumberUiElementBase, (Component), (), (),
                         (_levelText, _offset, _shouldUseCustomFormat, _customFormat))
};

/// The level that is to be won next.
class CompletedLevelsNumberUiElement : public LevelNumberUiElementBase {
    int Index() const override;

    BOOST_DESCRIBE_CLASS(CompletedLevelsNumberUiElement, (LevelNumberUiElementBase), (), (), ())
};

/// The current level.
class LevelIndexUiElement : public LevelNumberUiElementBase {
    int Index() const override;

    BOOST_DESCRIBE_CLASS(LevelIndexUiElement, (LevelNumberUiElementBase), (), (), ())
};

} // namespace framework
