/*
 * Keeps the tab bar in step with the game state. Show wakes the tabs, subscribes to state changes
 * and places the highlight at once. Later changes go through SetState, which slides the highlight
 * when both the old and the new state have a tab, with the UI blocked until the slide ends.
 * Messages from the tabs' FailChooseEvent come from a pool and are listed until they finish or the
 * bar is put to sleep.
 */
#include "game/menu/menu_button_panel.h"

#include "framework/pool/default_pool.h"
#include "framework/ui/screens/screens_manager.h"

namespace game {

void MenuButtonPanel::Show() {
    SwitchActivity(true);
    const Ref<GameStateManager> states = GameStateManager::Instance();
    states->OnGameStateChanged.Add(this, &MenuButtonPanel::OnMenuStateChange);
    for (const Ref<MenuStateButton>& tab : _menuStateButtons) {
        tab->StopAll();
        tab->ResetIconScale();
        tab->SetDefault();
    }
    // None as the previous state makes SetState place the highlight without a slide.
    SetState(GameState::None, states->GetGameState());
    for (const Ref<MenuStateButton>& tab : _menuStateButtons)
        tab->SetDefault();
}

void MenuButtonPanel::Hide() {
    SwitchActivity(false);
    GameStateManager::Instance()->OnGameStateChanged.RemoveAll(this);
}

void MenuButtonPanel::SwitchActivity(bool isActive) {
    _panelButtonRootSwitcher->SwitchActivity(isActive);
    for (const Ref<MenuStateButton>& tab : _menuStateButtons) {
        // Removed first in both cases, so waking the panel twice still leaves one handler per tab.
        tab->FailChooseEvent.RemoveAll(this);
        if (isActive) {
            tab->FailChooseEvent.Add(this, &MenuButtonPanel::ShowMessage);
            tab->Initialize();
        } else {
            tab->Dispose();
        }
    }
    // The list is emptied before the loop, because a message's end callback erases from it and
    // could disturb the iteration.
    if (!isActive)
        for (const Ref<AnimatedNumberInfoUiElement>& message : std::exchange(_animatedNumbers, {}))
            message->Dispose();
}

Ref<MenuStateButton> MenuButtonPanel::FindButtonByType(GameState state) const {
    for (const Ref<MenuStateButton>& tab : _menuStateButtons)
        if (tab->TargetState() == state)
            return tab;
    return {};
}

void MenuButtonPanel::RefreshLayout() const {
    RebuildLayoutNow(*_horizontalLayoutGroupRectTransform);
}

void MenuButtonPanel::OnMenuStateChange(GameState state) {
    SetState(GameStateManager::Instance()->PrevState(), state);
}

void MenuButtonPanel::SetState(GameState prev, GameState current) {
    const auto tabOf = [this](GameState state) {
        return state == GameState::None ? Ref<MenuStateButton>() : FindButtonByType(state);
    };
    const Ref<MenuStateButton> previousTab = tabOf(prev), tab = tabOf(current);
    SetActive(static_cast<bool>(tab));
    if (!tab)
        return;
    // Coming from a state without a tab, there is nothing to slide from.
    if (!previousTab) {
        RefreshLayout();
        tab->SetActiveButton();
        _activeBackground->SetPosition(tab->GetRectTransform()->AnchoredPosition());
        return;
    }
    previousTab->ActivateButton(false);
    RefreshLayout();
    SlideTo(tab);
    // Runs beside the slide and has no end of its own; the finish step in SlideTo stops it.
    _sizeRefresh = StartRoutine(RefreshOtherTabs(prev, current));
}

void MenuButtonPanel::SlideTo(const Ref<MenuStateButton>& tab) {
    ScreensManager::Instance()->BlockUi();
    // MoveTo mixes from this point: going from x 100 to 300, a progress of 0.25 gives 150.
    _activeBackground->SetStartPosition();
    const auto step = [this, tab](float progress) {
        // The tab may shift as the layout changes, so the layout is rebuilt and the target read
        // anew in each step.
        RefreshLayout();
        _activeBackground->MoveTo(tab->GetRectTransform()->AnchoredPosition(), progress);
    };
    const auto finish = [this, step] {
        _sizeRefresh.Stop();
        // Lands exactly on the tab, whatever progress the last step had.
        step(1);
        ScreensManager::Instance()->UnBlockUi();
        OnStopPanelAnimating.Raise();
    };
    tab->ActivateButton(true, {this, step}, {this, finish});
}

Routine MenuButtonPanel::RefreshOtherTabs(GameState prev, GameState current) {
    while (true) {
        for (const Ref<MenuStateButton>& tab : _menuStateButtons)
            if (tab->TargetState() != prev && tab->TargetState() != current)
                tab->FollowHighlight(_activeBackground->Position());
        co_await Wait::NextFrame();
    }
}

void MenuButtonPanel::ShowMessage(std::string text) {
    const Ref<AnimatedNumberInfoUiElement> message =
        PoolUtils::GetFromPool<AnimatedNumberInfoUiElement>(_animatedTextPrefab, _animatedTextRoot);
    // Listed before Initialize, so that the end callback finds it to erase.
    _animatedNumbers.push_back(message);
    message->SetupForTransform(_animatedTextRoot);
    message->Initialize(std::move(text), Color::White(),
                        {this, [this, message] { std::erase(_animatedNumbers, message); }});
}

} // namespace game
