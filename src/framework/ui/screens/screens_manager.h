#pragma once

#include <deque>

#include "framework/runtime/game_state_manager.h"
#include "framework/settings/asset_link.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/screens/screen_base.h"
#include "framework/values/changeable_value.h"

namespace framework {

/// The reasons for which input can be blocked. They are not counted.
enum class ScreenBlockType {
    None = 0,
    /// Also lifted by every ordinary hide.
    Default = 1,
    Custom1 = 2,
    Custom2 = 4,
    Custom3 = 8,
    CMP = 16,
    Ad = 32,
    Transition = 64
};
BOOST_DESCRIBE_ENUM(ScreenBlockType, None, Default, Custom1, Custom2, Custom3, CMP, Ad, Transition)
void EnableFlags(ScreenBlockType);

/// Shows and hides screens and popups, and blocks input. There is one current screen, with the open popups stacked
/// above it. A visual is found by its class's name, made from its template at first use, and never destroyed.
class ScreensManager : public SingletonMonoBehaviour<ScreensManager> {
public:
    Event<bool> OnUiActivityChanged;

    void Initialize() override;

    /// Hides the current screen and, when that has ended, shows this one; `showCallback` runs as its show starts. A
    /// template stands for the instance of its class, and no data for an animated show.
    Ref<CanvasVisualBase> ShowScreen(Ref<CanvasVisualBase> screen, ShowInfoPtr data = {}, Action showCallback = {});
    Ref<CanvasVisualBase> ShowScreen(const ClassRef<CanvasVisualBase>& type, ShowInfoPtr data = {},
                                     Action showCallback = {});
    template <class T>
    Ref<T> ShowScreen(ShowInfoPtr data = {}, Action showCallback = {}) {
        return ShowScreen(GetScreen<T>(), std::move(data), std::move(showCallback)).template As<T>();
    }

    /// `callback` runs when the hide has ended, or at once when there is nothing to hide.
    void HideCurrentScreen(Action callback = {}, ScreenBaseHideInfo data = {});
    void HideScreen(Ref<CanvasVisualBase> screen, ScreenBaseHideInfo data = {});
    template <class T>
    void HideScreen(ScreenBaseHideInfo data = {}) {
        HideScreen(GetScreen<T>(), data);
    }

    /// Shows it inside the call. One that is open already only comes to the front, without `showCallback`.
    Ref<PopupBase> ShowPopup(Ref<PopupBase> popup, ShowInfoPtr data = {}, Action showCallback = {});
    template <class Base>
    Ref<PopupBase> ShowPopup(const ClassRef<Base>& type, ShowInfoPtr data = {}, Action showCallback = {}) {
        return ShowPopup(GetScreenByType(type).template As<PopupBase>(), std::move(data), std::move(showCallback));
    }
    template <class T>
    Ref<T> ShowPopup(ShowInfoPtr data = {}, Action showCallback = {}) {
        return ShowPopup(GetScreen<T>(), std::move(data), std::move(showCallback)).template As<T>();
    }

    void HidePopup(Ref<PopupBase> popup, ScreenBaseHideInfo data = {});
    template <class T>
    void HidePopup(ScreenBaseHideInfo data = {}) {
        HidePopup(GetScreen<T>(), data);
    }
    bool IsOpen(const Ref<PopupBase>& popup) const;
    /// Ends when no popup is open. The input blocker is a popup too.
    Task AwaitClosePopups();

    /// Logs an error and gives nothing when no template is listed for the class.
    template <class T>
    Ref<T> GetScreen() {
        return GetScreenByName(TypeName<T>()).template As<T>();
    }
    template <class Base>
    Ref<CanvasVisualBase> GetScreenByType(const ClassRef<Base>& type) {
        return GetScreenByTypeName(type.Name());
    }
    template <class T>
    Ref<T> GetCurrentScreen() const {
        return _currentScreen.Value().As<T>();
    }
    /// The shared currency bar.
    template <class T>
    Ref<T> GetUniversalScreen() const {
        return _universalScreen.As<T>();
    }
    template <class T>
    bool HasAsset() {
        return HasAsset(TypeName<T>());
    }
    /// Whether a template is listed for the class of this name.
    bool HasAsset(const std::string& name) { return FindLink(name) != nullptr; }
    /// As GetScreen, for a class known only by its name.
    Ref<CanvasVisualBase> GetScreenByName(const std::string& name);
    /// The content path of the template of the screen of this class, while that screen is not made yet, so that it
    /// can be loaded ahead of its showing; empty when it is made, or has no template in the resources.
    std::string PathToLoad(const std::string& name);
    template <class T>
    std::string PathToLoad() {
        return PathToLoad(TypeName<T>());
    }
    /// Makes every listed visual ahead of its use, about one a second.
    void LoadAllScreensAsync();

    void BlockUi(ScreenBlockType type = ScreenBlockType::Default);
    void UnBlockUi(ScreenBlockType type = ScreenBlockType::Default);
    ScreenBlockType CurrentBlockType() const { return _currentBlockType; }
    void SetActiveEventSystem(bool isActive);

    /// Brings the newest nesting popup to the front, and puts the bar above whatever shows it.
    void RefreshSiblingIndexes();

    /// Whether the UI is seen. Input is not affected.
    bool IsUiActive() const { return _isUiActive; }
    void SetIsUiActive(bool isActive);
    void SetIsFpsCounterAvailable(bool isAvailable);

    /// How deep the UI is: the current screen's own index, and one more for each nesting popup.
    ChangeableValue<int>& NestingIndex() { return _nestingIndex; }
    ChangeableValueObject<Ref<CanvasVisualBase>>& CurrentScreen() { return _currentScreen; }
    IConditionController& NestingListener() { return _nestingListener; }
    IConditionController& ScreenListener() { return _screenListener; }

    Ref<EventSystem> GetEventSystem() const { return _eventSystem; }
    Ref<Camera> GuiCamera() const { return _guiCamera; }
    Ref<Canvas> MainCanvas() const { return _mainCanvas; }
    RectTransform& MainCanvasRect() const { return _mainCanvas->GetRectTransform(); }
    Ref<CanvasGroup> MainCanvasGroup() const { return _mainCanvasGroup; }

private:
    ShowInfoPtr OrDefault(ShowInfoPtr data) const;
    struct ShowedPopupInfo {
        Ref<PopupBase> Popup;
        /// False while its show is starting, during which it may already be closed again.
        bool HasTakenNesting = false;
    };

    struct ScreenRequest {
        Ref<CanvasVisualBase> Screen;
        ShowInfoPtr Data;
    };

    /// Passes the changes of one of the manager's values on to conditions.
    class ValueListener : public Object, public IConditionController {
    public:
        template <class T>
        void Follow(Event<T>& changes) {
            changes.Add(this, [this] { OnConditionRefresh.Raise(); });
        }
    };
    using ScreensManagerNestingListener = ValueListener;
    using ScreensManagerScreenListener = ValueListener;

    ResourceAssetLink* FindLink(const std::string& name);
    Ref<CanvasVisualBase> FindExisting(const std::string& name) const;
    Ref<CanvasVisualBase> GetScreenByTypeName(const std::string& name);
    Ref<CanvasVisualBase> InitializeScreen(const Ref<CanvasVisualBase>& source);
    Routine PreloadScreens();

    void ShowReadyScreens();
    void FinishShowScreen(const Ref<CanvasVisualBase>& visual, const ShowInfoPtr& data);
    void FinishScreenHide(const Ref<CanvasVisualBase>& screen, ScreenBaseHideInfo data);
    void TakeNesting(const Ref<CanvasVisualBase>& visual);

    bool ListsUniversalScreen(const CanvasVisualBase& visual) const;
    bool HasUniversalScreen(const CanvasVisualBase& visual) const;
    void SetUniversalSortingOrder(const CanvasVisualBase& visual);

    Ref<CanvasVisualBase> _universalScreenPrefab;
    Ref<PopupBase> _uiBlockerPrefab;
    ResourceAssetLink _fpsCounterAsset;
    /// Each template is named as its class.
    std::vector<ResourceAssetLink> _screensAssets;
    std::vector<ResourceAssetLink> _screensAssetsWithUniversalScreen;
    Required<SceneObject> _screensTransform;
    Required<Camera> _guiCamera;
    Required<Canvas> _mainCanvas;
    Required<CanvasGroup> _mainCanvasGroup;
    Required<EventSystem> _eventSystem;

    std::vector<Ref<CanvasVisualBase>> _existedScreens;
    std::vector<std::string> _screensNamesWithUniversalScreen;
    Ref<CanvasVisualBase> _universalScreen;
    Ref<PopupBase> _uiBlocker;
    Ref<FpsCounterScreen> _fpsCounterScreen;

    ChangeableValueObject<Ref<CanvasVisualBase>> _currentScreen;
    /// The screen that waits for the current one to hide.
    Ref<CanvasVisualBase> _closingNextScreen;
    /// Requests whose wait for a hide is over, oldest first.
    std::deque<ScreenRequest> _readyScreens;
    /// Oldest first.
    std::vector<ShowedPopupInfo> _showedPopups;
    /// Given to a screen shown without an info of its own. Nothing writes to a shown info, so one serves all, and a
    /// popup shown while the board waits makes nothing.
    ShowInfoPtr _defaultShowInfo = std::make_shared<ScreenBaseShowInfo>();
    std::optional<CompletionSource> _closeAllPopupsTask;
    ChangeableValue<int> _nestingIndex;
    ScreensManagerNestingListener _nestingListener;
    ScreensManagerScreenListener _screenListener;
    ScreenBlockType _currentBlockType = ScreenBlockType::None;
    bool _isUiActive = true;

    BOOST_DESCRIBE_CLASS(ScreensManager, (Component), (), (),
                         (_universalScreenPrefab, _uiBlockerPrefab, _fpsCounterAsset, _screensAssets,
                          _screensAssetsWithUniversalScreen, _screensTransform, _guiCamera, _mainCanvas,
                          _mainCanvasGroup, _eventSystem))
};

} // namespace framework
