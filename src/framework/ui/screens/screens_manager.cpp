/*
 * Creates screens and popups on demand, keeps one screen current and holds the open popups in a
 * list. A screen request first hides the current screen, then joins a queue that is worked off
 * once that hide has ended, while a popup opens at once. Both paths meet in FinishShowScreen,
 * which initializes and shows the visual, gives it a nesting level and restacks the siblings. The
 * universal screen, a bar shared by the visuals named for it, and the UI blocker, itself a popup,
 * follow from these steps. Initialize comes first, as it creates both.
 */
#include "framework/ui/screens/screens_manager.h"

#include <ranges>

#include "framework/runtime/delay_manager.h"
#include "framework/scene_kit/screen_utils.h"

namespace framework {

namespace {

// In seconds, waited before and after each screen is created: ten links add 10 seconds of pauses.
constexpr float PreloadPause = 0.5f;

} // namespace

ShowInfoPtr ScreensManager::OrDefault(ShowInfoPtr data) const {
    return data ? std::move(data) : _defaultShowInfo;
}

void ScreensManager::Initialize() {
    _nestingListener.Follow(_nestingIndex.OnValueChangedEvent);
    _screenListener.Follow(_currentScreen.OnValueChangedEvent);
    *ScreenUtils::MainCanvas = _mainCanvas;

    _screensNamesWithUniversalScreen.clear();
    for (const ResourceAssetLink& link : _screensAssetsWithUniversalScreen)
        if (!link.IsEmpty())
            _screensNamesWithUniversalScreen.push_back(link.Name());

    if (_universalScreenPrefab)
        _universalScreen = InitializeScreen(_universalScreenPrefab);
    if (_uiBlockerPrefab)
        _uiBlocker = InitializeScreen(_uiBlockerPrefab).As<PopupBase>();
}

Ref<CanvasVisualBase> ScreensManager::InitializeScreen(const Ref<CanvasVisualBase>& source) {
    const Ref<CanvasVisualBase> visual = Instantiate(source, _screensTransform);
    // FindExisting and ListsUniversalScreen compare object names, so the instance must carry its
    // asset's name.
    visual->GetSceneObject().SetName(source->Name());
    _existedScreens.push_back(visual);
    visual->Create();
    visual->HideScreen(ScreenBaseHideInfo{.IsCreationHide = true, .ShouldHideWithAnimation = false});
    return visual;
}

ResourceAssetLink* ScreensManager::FindLink(const std::string& name) {
    const auto link = std::ranges::find(_screensAssets, name, &ResourceAssetLink::Name);
    return link == _screensAssets.end() ? nullptr : &*link;
}

Ref<CanvasVisualBase> ScreensManager::FindExisting(const std::string& name) const {
    const auto visual = std::ranges::find(_existedScreens, name, &CanvasVisualBase::Name);
    return visual == _existedScreens.end() ? nullptr : *visual;
}

Ref<CanvasVisualBase> ScreensManager::GetScreenByName(const std::string& name) {
    if (Ref<CanvasVisualBase> visual = FindExisting(name))
        return visual;
    if (ResourceAssetLink* link = FindLink(name))
        if (const Ref<CanvasVisualBase> source = link->GetLoadedAssetAs<CanvasVisualBase>())
            return InitializeScreen(source);
    LogError("Can't find screen {}", name);
    return {};
}

// Empty when an instance exists already, so that nothing is left to load, and also when no link
// has the name.
std::string ScreensManager::PathToLoad(const std::string& name) {
    if (FindExisting(name))
        return {};
    const ResourceAssetLink* link = FindLink(name);
    return link ? link->ResourcePath() : std::string();
}

Ref<CanvasVisualBase> ScreensManager::GetScreenByTypeName(const std::string& name) {
    std::string failure = "no class is named";
    try {
        if (!name.empty())
            return GetScreenByName(name);
    } catch (const ContentError& error) {
        failure = error.what();
    }
    LogError("{} must derived from CanvasVisualBase. Or:\n{}", name, failure);
    return {};
}

void ScreensManager::LoadAllScreensAsync() {
    StartRoutine(PreloadScreens());
}

Routine ScreensManager::PreloadScreens() {
    for (ResourceAssetLink& link : _screensAssets) {
        co_await Wait::For(link.LoadAsyncTask());
        co_await Wait::Seconds(PreloadPause);
        GetScreenByName(link.Name());
        co_await Wait::Seconds(PreloadPause);
    }
}

Ref<CanvasVisualBase> ScreensManager::ShowScreen(const ClassRef<CanvasVisualBase>& type, ShowInfoPtr data,
                                                 Action showCallback) {
    return ShowScreen(GetScreenByType(type), std::move(data), std::move(showCallback));
}

Ref<CanvasVisualBase> ScreensManager::ShowScreen(Ref<CanvasVisualBase> screen, ShowInfoPtr data, Action showCallback) {
    // Without a parent it is taken for an asset, not an instance under _screensTransform. The
    // lookup uses the class name, so the asset must be named after its class.
    if (screen && !screen->GetSceneObject().Parent())
        screen = GetScreenByName(screen->ScreenName());
    if (!screen)
        return {};

    const bool isShownAgain = screen == _currentScreen.Value();
    _closingNextScreen = screen;
    if (showCallback)
        screen->OnShown.Add(std::move(showCallback));

    const ScreenRequest request{screen, OrDefault(std::move(data))};
    const auto goOn = [this, request, isShownAgain] {
        _closingNextScreen = nullptr;
        _readyScreens.push_back(request);
        if (isShownAgain)
            DelayManager::Instance()->ExecuteInEndOnFrame({this, &ScreensManager::ShowReadyScreens});
        else
            ShowReadyScreens();
    };
    HideCurrentScreen({this, goOn});
    return screen;
}

void ScreensManager::ShowReadyScreens() {
    while (!_readyScreens.empty()) {
        // Taken off the queue before it is shown, so a nested call from a handler does not show it
        // twice.
        const ScreenRequest request = std::move(_readyScreens.front());
        _readyScreens.pop_front();

        // A hiding screen still counts as active, and Show would do nothing.
        request.Screen->CompleteHide();
        // Requests that waited for the same hide are shown in turn, and only the last one stays.
        const Ref<CanvasVisualBase> earlier = _currentScreen.Value();
        if (earlier && earlier != request.Screen && !earlier->IsHiding())
            FinishScreenHide(earlier, {});

        _currentScreen.SetValue(request.Screen);
        FinishShowScreen(request.Screen, request.Data);
    }
}

void ScreensManager::HideCurrentScreen(Action callback, ScreenBaseHideInfo data) {
    const Ref<CanvasVisualBase> screen = _currentScreen.Value();
    // Say B and C are requested while A hides. B's handler clears A and shows B; C's then finds B
    // current and leaves it for ShowReadyScreens to hide.
    const auto finish = [this, screen, callback] {
        // A request that waited for the same hide may have made another screen current by now.
        if (screen && screen == _currentScreen.Value() && !screen->IsActive())
            _currentScreen.SetValue(nullptr);
        callback();
    };

    if (screen && screen->IsActive()) {
        // Added before the hide starts, since one without animation can end inside the call.
        screen->OnHide.Add(this, finish);
        FinishScreenHide(screen, data);
    } else {
        finish();
    }
}

void ScreensManager::HideScreen(Ref<CanvasVisualBase> screen, ScreenBaseHideInfo data) {
    if (!screen)
        return;
    if (screen == _currentScreen.Value())
        _currentScreen.SetValue(nullptr);
    FinishScreenHide(screen, data);
}

void ScreensManager::FinishScreenHide(const Ref<CanvasVisualBase>& screen, ScreenBaseHideInfo data) {
    if (!screen->IsActive())
        return;
    if (HasUniversalScreen(*screen))
        _universalScreen->HideScreen();
    screen->HideScreen(data);
    // Active and not hiding means that a handler showed it again during the call; its new level
    // must stay.
    if (!screen->IsActive() || screen->IsHiding())
        screen->SetNestingIndex(-1);
    if (data.ShouldUnBlockUiOnHide)
        UnBlockUi();
}

void ScreensManager::FinishShowScreen(const Ref<CanvasVisualBase>& visual, const ShowInfoPtr& data) {
    visual->Initialize(data);
    visual->Show();
    TakeNesting(visual);
    if (HasUniversalScreen(*visual) && !_universalScreen->IsActive())
        _universalScreen->Show();
    RefreshSiblingIndexes();
}

// A screen sets the level outright, a popup builds on the present one. From a screen at 0, two
// popups take 1 and 2; one that does not change nesting copies the level it finds.
void ScreensManager::TakeNesting(const Ref<CanvasVisualBase>& visual) {
    int index = _nestingIndex.Value();
    if (const Ref<ScreenBase> screen = visual.As<ScreenBase>()) {
        index = screen->DesiredNestingIndex();
    } else if (const Ref<PopupBase> popup = visual.As<PopupBase>()) {
        const auto entry = std::ranges::find(_showedPopups, popup, &ShowedPopupInfo::Popup);
        // The entry is gone if the popup was closed during its own Show, and it is marked if a
        // level was already taken; neither may raise the level.
        if (entry == _showedPopups.end() || std::exchange(entry->HasTakenNesting, true))
            return;
        index += popup->ShouldChangeNesting() ? 1 : 0;
    }
    visual->SetNestingIndex(index);
    _nestingIndex.SetValue(index);
}

Ref<PopupBase> ScreensManager::ShowPopup(Ref<PopupBase> popup, ShowInfoPtr data, Action showCallback) {
    if (popup && !popup->GetSceneObject().Parent())
        popup = GetScreenByName(popup->ScreenName()).As<PopupBase>();
    if (!popup)
        return {};

    popup->CompleteHide();
    popup->GetSceneObject().SetAsLastSibling();
    // An open popup only comes to the front: the new data and callback are dropped.
    if (IsOpen(popup))
        return popup;

    // Listed before the show, because TakeNesting looks for the entry and a handler may close the
    // popup.
    _showedPopups.push_back({popup});
    if (showCallback)
        popup->OnShown.Add(std::move(showCallback));
    FinishShowScreen(popup, OrDefault(std::move(data)));
    return popup;
}

void ScreensManager::HidePopup(Ref<PopupBase> popup, ScreenBaseHideInfo data) {
    const auto entry = std::ranges::find(_showedPopups, popup, &ShowedPopupInfo::Popup);
    if (entry == _showedPopups.end())
        return;
    // Read before the erase invalidates entry. A popup that has not taken a level must not give
    // one back.
    const bool releasesLevel = entry->HasTakenNesting && popup->ShouldChangeNesting();
    _showedPopups.erase(entry);

    popup->HideScreen(data);
    // Its hide may have ended inside that call, and a handler opened it again.
    if (!IsOpen(popup))
        popup->SetNestingIndex(-1);
    // A new screen may have reset the level under an open popup: at 0 the result stays 0 instead
    // of -1.
    if (releasesLevel)
        _nestingIndex.SetValue(std::max(0, _nestingIndex.Value() - 1));
    // This can hide the blocker through HidePopup again; the recursion ends when the blocker is no
    // longer listed.
    if (data.ShouldUnBlockUiOnHide)
        UnBlockUi();
    RefreshSiblingIndexes();

    if (_showedPopups.empty() && _closeAllPopupsTask) {
        // Moved out first, so a continuation that calls AwaitClosePopups gets a new source.
        CompletionSource closing = std::move(*_closeAllPopupsTask);
        _closeAllPopupsTask.reset();
        closing.Complete();
    }
}

bool ScreensManager::IsOpen(const Ref<PopupBase>& popup) const {
    return std::ranges::find(_showedPopups, popup, &ShowedPopupInfo::Popup) != _showedPopups.end();
}

Task ScreensManager::AwaitClosePopups() {
    if (_showedPopups.empty())
        return {};
    // Waiters share one source until the list is empty. An open blocker is in that list too, so it
    // holds them up.
    if (!_closeAllPopupsTask)
        _closeAllPopupsTask.emplace();
    return _closeAllPopupsTask->GetTask();
}

bool ScreensManager::ListsUniversalScreen(const CanvasVisualBase& visual) const {
    return _universalScreen && std::ranges::count(_screensNamesWithUniversalScreen, visual.Name()) > 0;
}

bool ScreensManager::HasUniversalScreen(const CanvasVisualBase& visual) const {
    // Between two screens that both show the bar, it stays up.
    return ListsUniversalScreen(visual) && !(_closingNextScreen && ListsUniversalScreen(*_closingNextScreen));
}

void ScreensManager::SetUniversalSortingOrder(const CanvasVisualBase& visual) {
    Canvas& bar = *_universalScreen->ScreenCanvas();
    // With its own sorting the bar goes one above the visual, such as 11 over 10.
    if (bar.OverridesSorting())
        bar.SetSortingOrder(visual.ScreenCanvas()->SortingOrder() + 1);
    else
        _universalScreen->GetSceneObject().SetAsLastSibling();
}

void ScreensManager::RefreshSiblingIndexes() {
    // The latest popup that changes nesting decides alone; popups that do not are passed over, and
    // older ones are left where they are.
    for (const ShowedPopupInfo& entry : _showedPopups | std::views::reverse) {
        if (!entry.Popup->ShouldChangeNesting())
            continue;
        if (ListsUniversalScreen(*entry.Popup))
            SetUniversalSortingOrder(*entry.Popup);
        else
            entry.Popup->GetSceneObject().SetAsLastSibling();
        return;
    }

    // No such popup is open, so the current screen decides whether the bar goes on top or is
    // hidden.
    const Ref<CanvasVisualBase> screen = _currentScreen.Value();
    if (!screen || !_universalScreen || !_universalScreen->IsActive())
        return;
    if (ListsUniversalScreen(*screen))
        SetUniversalSortingOrder(*screen);
    else
        _universalScreen->HideScreen();
}

void ScreensManager::BlockUi(ScreenBlockType type) {
    // Each type is a flag, not a counter: two blocks of one type are lifted by a single UnBlockUi.
    if (type == ScreenBlockType::None || HasAnyFlag(_currentBlockType, type))
        return;
    if (std::exchange(_currentBlockType, _currentBlockType | type) == ScreenBlockType::None)
        ShowPopup(_uiBlocker);
}

void ScreensManager::UnBlockUi(ScreenBlockType type) {
    _currentBlockType &= ~type;
    if (_currentBlockType == ScreenBlockType::None && _uiBlocker)
        HidePopup(_uiBlocker);
}

void ScreensManager::SetActiveEventSystem(bool isActive) {
    _eventSystem->SetActive(isActive);
}

void ScreensManager::SetIsUiActive(bool isActive) {
    _isUiActive = isActive;
    _mainCanvasGroup->SetAlpha(isActive ? 1 : 0);
    OnUiActivityChanged.Raise(isActive);
}

void ScreensManager::SetIsFpsCounterAvailable(bool isAvailable) {
    if (_fpsCounterAsset.IsEmpty())
        return;
    if (!_fpsCounterScreen) {
        // Made on the first call, even one that switches it off. It is shown directly, so this
        // neither makes it the current screen nor gives it a nesting level.
        _fpsCounterScreen =
            InitializeScreen(_fpsCounterAsset.GetLoadedAssetAs<FpsCounterScreen>()).As<FpsCounterScreen>();
        _fpsCounterScreen->Show();
    }
    _fpsCounterScreen->SwitchActivity(isAvailable);
}

} // namespace framework
