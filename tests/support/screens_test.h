// The fixture for tests of screens and popups: the composed game, not started, with the shipped screens manager.
#pragma once

#include "app/composition.h"
#include "engine/assets/type_registry.h"
#include "framework/settings/config_registry.h"
#include "framework/settings/guid_utils.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/engine_test.h"

namespace framework {

/// A suite that uses it links `app`.
class ScreensTest : public EngineTest {
protected:
    ScreensTest() {
        OnEveryStart(app::Compose);
        for (const char* path : {"Configs/Audio/SfxConfig", "Configs/ToastConfig", "Configs/StatisticsConfig"})
            AddConfig(path);
    }

    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    void AddConfig(const std::string& path) {
        OnEveryStart([path] { Service<ConfigRegistry>().Add(Load<Asset>(path)); });
    }

    /// Registers a class of the test's own, with its template as "Test/<class>".
    template <class T>
    void AddVisual(std::string templateText) {
        const std::string file = "Test/" + TypeName<T>() + ".prefab";
        AddContent(file, std::move(templateText));
        OnEveryStart([file] {
            Service<TypeRegistry>().Add<T>();
            GuidUtils::GuidMap()[file] = std::string(ResourceAssetLink::ResourceFolder) + file;
        });
    }

    /// Before the first use of the manager: replaces some of its authored fields, such as its list of screens.
    void OverrideManager(std::string_view fields) {
        Spawn(fmt::format(R"({{"extends": "Prefabs/ScreensManager", "ScreensManager": {{{}}}}})", fields))
            ->SetName("ScreensManager");
    }

    /// The screen point in the middle of an object below a visual.
    static Vector2 PointOf(const Ref<CanvasVisualBase>& visual, std::string_view path) {
        const Ref<SceneObject> object = visual->GetSceneObject().Find(path);
        return visual->ScreenCanvas()->WorldToScreen(RectTransform::Require(*object).WorldCenter());
    }

    void TapOn(const Ref<CanvasVisualBase>& visual, std::string_view path) { Tap(PointOf(visual, path)); }

    /// Long enough for any standard show or hide.
    void Settle() { Run(0.5f); }

    static bool IsSeen(const Ref<CanvasVisualBase>& visual) {
        const Ref<CanvasGroup> group = visual->GetComponent<CanvasGroup>();
        return visual->IsActive() && visual->ScreenCanvas()->IsEnabled() && (!group || group->Alpha() > 0.99f);
    }
};

} // namespace framework
