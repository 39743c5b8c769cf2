/*
 * Pairs a show sequence with an optional hide sequence and plays one at a time. Create must run
 * first, since it records which sequences exist and puts the owner in its hidden look. Each show
 * or hide goes through a Prepare method, which closes whatever is running, sets the starting look
 * and tells whether there is anything to play. If not, the callback runs straight away.
 */
#include "framework/ui/animation/dynamic_show_hide_ui_elements_sequence.h"

#include "engine/assets/read.h"

namespace framework {

using enum AnimationTargetValueType;

// The short form sets just the show sequence, so hiding plays it back.
void Read(const Node& node, DynamicShowHideUiElementsSequence& pair) {
    if (node.IsString())
        Read(node, pair._showAnimation);
    else
        ReadFields(node, pair);
}

void DynamicShowHideUiElementsSequence::Create() {
    _isValid = static_cast<bool>(_showAnimation);
    if (!_isValid)
        return;
    _hasHideAnimation = static_cast<bool>(_hideAnimation);
    if (_hasHideAnimation)
        _hideAnimation->Create();
    _showAnimation->Create();
    // Only the show sequence is moved here, as its start is the hidden look.
    _showAnimation->ForceSetTargetValue(Start);
}

void DynamicShowHideUiElementsSequence::Show(Action callback, bool isForce) {
    if (PrepareShow())
        _showAnimation->AnimateShow(std::move(callback), isForce);
    else
        callback();
}

void DynamicShowHideUiElementsSequence::Hide(Action callback, bool isForce) {
    if (!PrepareHide())
        callback();
    else if (_hasHideAnimation)
        _hideAnimation->AnimateShow(std::move(callback), isForce);
    else
        _showAnimation->AnimateHide(std::move(callback), isForce);
}

Task DynamicShowHideUiElementsSequence::ShowAsTask() {
    return PrepareShow() ? _showAnimation->AnimateShowTask() : Task();
}

Task DynamicShowHideUiElementsSequence::HideAsTask() {
    if (!PrepareHide())
        return {};
    return _hasHideAnimation ? _hideAnimation->AnimateShowTask() : _showAnimation->AnimateHideTask();
}

void DynamicShowHideUiElementsSequence::ForceShow() {
    if (_isValid)
        _showAnimation->ForceSetTargetValue(Target);
}

// The hidden look is the end of the hide sequence or, without one, the start of the show sequence.
// Nothing moves if hiding is not to be animated.
void DynamicShowHideUiElementsSequence::ForceHide() {
    if (!_shouldAnimateHide)
        return;
    if (_hasHideAnimation)
        _hideAnimation->ForceSetTargetValue(Target);
    else if (_isValid)
        _showAnimation->ForceSetTargetValue(Start);
}

void DynamicShowHideUiElementsSequence::Close() {
    // An owner may close while it is being destroyed, after its sequences.
    if (_isValid && _showAnimation)
        _showAnimation->Close();
    if (_hasHideAnimation && _hideAnimation)
        _hideAnimation->Close();
}

bool DynamicShowHideUiElementsSequence::PrepareShow() {
    Close();
    // Rewinds the hide sequence, so values left by an earlier hide do not linger under the show.
    if (_hasHideAnimation)
        _hideAnimation->ForceSetTargetValue(Start);
    return _isValid;
}

bool DynamicShowHideUiElementsSequence::PrepareHide() {
    Close();
    // A hide sequence starts from the shown look, so an interrupted show is first taken to its
    // end. Playing the show back needs no such jump.
    if (_shouldAnimateHide && _hasHideAnimation)
        ForceShow();
    return _shouldAnimateHide && _isValid;
}

} // namespace framework
