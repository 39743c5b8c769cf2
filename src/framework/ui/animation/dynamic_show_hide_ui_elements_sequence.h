#pragma once

#include "framework/ui/animation/dynamic_ui_elements_sequence.h"

namespace framework {

/// How a screen or a widget appears and disappears. Hiding plays the hide sequence forwards or, without one, the show
/// sequence back. With no show sequence, or before Create, it calls back at once.
///
/// Authored as an object, or as just the show sequence's path.
class DynamicShowHideUiElementsSequence {
public:
    bool IsValid() const { return _isValid; }
    const Ref<DynamicUiElementsSequence>& ShowAnimation() const { return _showAnimation; }
    const Ref<DynamicUiElementsSequence>& HideAnimation() const { return _hideAnimation; }

    /// Leaves the owner in its hidden look.
    void Create();
    /// Each drops a running show or hide, whose callback then never runs.
    void Show(Action callback = {}, bool isForce = false);
    void Hide(Action callback = {}, bool isForce = false);
    /// Both end as cancelled when they are interrupted.
    Task ShowAsTask();
    Task HideAsTask();
    void ForceShow();
    void ForceHide();
    void Close();

    friend void Read(const Node& node, DynamicShowHideUiElementsSequence& pair);

private:
    /// Both return whether there is anything to play.
    bool PrepareShow();
    bool PrepareHide();

    Ref<DynamicUiElementsSequence> _showAnimation;
    /// False to leave the look alone when hiding.
    bool _shouldAnimateHide = true;
    Ref<DynamicUiElementsSequence> _hideAnimation;
    bool _isValid = false, _hasHideAnimation = false;

    BOOST_DESCRIBE_CLASS(DynamicShowHideUiElementsSequence, (), (), (),
                         (_showAnimation, _shouldAnimateHide, _hideAnimation))
};

} // namespace framework
