// One speech bubble of the tutorial.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/animation/dynamic_ui_elements_sequence.h"
#include "framework/ui/widgets/text_universal.h"
#include "game/game.h"

namespace game {

struct DialogTutorItemInfo {
    /// A term.
    std::string Text;
    /// The bubble's offset from its anchor.
    Vector2 Position{0};
    bool IsUpDialog = false;
    /// True to keep touches from the board: a tap anywhere then only goes on to the next dialog.
    bool UseTutorInput = false;
    /// The popup works it out.
    bool IsLastDialog = false;

    BOOST_DESCRIBE_CLASS(DialogTutorItemInfo, (), (Text, Position, IsUpDialog, UseTutorInput), (), ())
};

class DialogTutorItem : public Component {
public:
    void Initialize();
    void Dispose() const;
    /// One that is up already changes its text in place.
    void Show(const DialogTutorItemInfo& info);
    void Hide(bool isForce);

private:
    void StartArrowLoopAnimation() { _loopArrowDynamic->AnimateShow(); }
    std::array<DynamicUiElementsSequence*, 4> Sequences() const {
        return {&*_showHideDynamic, &*_updateDynamic, &*_showHideArrowDynamic, &*_loopArrowDynamic};
    }

    /// Given the trigger "Talking".
    Required<Animator> _animator;
    Required<RectTransform> _rectTransform;
    Required<TextUniversal> _text;
    Required<DynamicUiElementsSequence> _showHideDynamic, _updateDynamic;
    /// The arrow says that more is to come.
    Required<DynamicUiElementsSequence> _showHideArrowDynamic, _loopArrowDynamic;

    bool _isShowed = false;

    BOOST_DESCRIBE_CLASS(DialogTutorItem, (Component), (), (),
                         (_animator, _rectTransform, _text, _showHideDynamic, _updateDynamic, _showHideArrowDynamic,
                          _loopArrowDynamic))
};

} // namespace game
