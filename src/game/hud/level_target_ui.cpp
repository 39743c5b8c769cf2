/*
 * Builds an element for each target of a level and keeps it in step with the target's kill count
 * and completion. LevelTargetUiElements picks the prefab, creates and initializes the element, and
 * later disposes and destroys it. The base element subscribes to the target's info, and the
 * derived ones turn the count into a text or a row of marks.
 */
#include "game/hud/level_target_ui.h"

#include "engine/assets/content.h"
#include "game/board/level/level.h"

namespace game {

void LevelTargetUiElementBase::Initialize(Ref<LevelTargetInfo> info) {
    _info = std::move(info);
    _completeSwitcher.SwitchActivity(false);
    if (_info->Sprite)
        _image->SetSprite(_info->Sprite);
    if (_canUpdate) {
        // The handler is virtual, so the event reaches the derived class's override.
        _info->OnKillsCountChanged.Add(this, &LevelTargetUiElementBase::InfoOnKillsCountChanged);
        _info->OnComplete.Add(this, &LevelTargetUiElementBase::InfoOnComplete);
    }
    _completeSequence->Create();
}

void LevelTargetUiElementBase::Dispose() {
    _completeSequence->Close();
    UnsubscribeAll();
    _info = {};
}

void LevelTargetUiElementBase::InfoOnComplete() {
    _completeSwitcher.SwitchActivity(true);
    _completeSequence->AnimateShow();
}

void LevelTargetUiElement::Initialize(Ref<LevelTargetInfo> info) {
    LevelTargetUiElementBase::Initialize(std::move(info));
    // Draws the first value directly, which also fills the text when _canUpdate is false and no
    // event is subscribed.
    InfoOnKillsCountChanged(_info->CurrentKillsCount());
}

void LevelTargetUiElement::InfoOnKillsCountChanged(int killsCount) {
    // For a count of 10 with 3 kills, the first value is 3 when increasing and 7 otherwise; the
    // second is 10.
    _text->SetText(_textFormat, {_isIncreaseValue ? killsCount : _info->Count - killsCount, _info->Count});
}

void BossLevelTargetUiElement::Initialize(Ref<LevelTargetInfo> info) {
    LevelTargetUiElementBase::Initialize(std::move(info));
    for (const auto& mark : _items) {
        mark->Setup();
        mark->ForceSetTargetValue(AnimationTargetValueType::Start);
    }
    _lastKillsCount = _info->CurrentKillsCount();
}

void BossLevelTargetUiElement::Dispose() {
    LevelTargetUiElementBase::Dispose();
    for (const auto& mark : _items)
        mark->StopAnimating(true);
}

void BossLevelTargetUiElement::InfoOnKillsCountChanged(int killsCount) {
    // Repeated or lower counts play nothing. The upper bound also protects the index below: with 3
    // marks, kill 1 plays index 2 and kill 3 index 0, while a fourth would wrap round.
    if (killsCount <= _lastKillsCount || killsCount > std::ssize(_items))
        return;
    _lastKillsCount = killsCount;
    _items[_items.size() - killsCount]->StartAnimation(AnimationTargetValueType::Start,
                                                       AnimationTargetValueType::Target);
}

void LevelTargetUiElements::Add(const Ref<LevelTargetInfo>& target, const Templates& templates,
                                const Ref<SceneObject>& root) {
    const auto& source = target->Type != LevelTargetTypes::Boss ? templates.Plain
                         : target->IsBossStates                 ? templates.StateBoss
                                                                : templates.Boss;
    _elements.emplace_back(Instantiate<LevelTargetUiElementBase>(source, root))->Initialize(target);
}

void LevelTargetUiElements::Clear() {
    // The list is emptied before its elements go, and each one unsubscribes in Dispose before its
    // object is destroyed.
    for (const auto& element : std::exchange(_elements, {})) {
        element->Dispose();
        element->GetSceneObject().Destroy();
    }
}

void LevelTargetUiController::Follow(const Ref<Level>& level) {
    // Add appends, so Hide must run between two levels or the targets of both would show.
    for (const auto& target : level->GetLevelTargetController()->TargetInfos())
        _items.Add(target, {_itemPrefab, _bossItemPrefab, _stateBossItemPrefab}, _itemsRoot);
}

void LevelTargetUiController::Hide() {
    // The base Hide is not called: the controller subscribes to nothing itself, and the elements
    // drop their own subscriptions.
    _items.Clear();
}

} // namespace game
