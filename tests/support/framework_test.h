#pragma once

#include "engine/assets/type_registry.h"
#include "framework/framework.h"
#include "framework/framework_types.h"
#include "support/engine_test.h"

namespace framework {

/// An application that knows the framework's classes, and has started nothing.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        // The shipped templates of these singletons hold the game's subclasses.
        AddContent("Prefabs/CommonLevelsManager.prefab", R"({"CommonLevelsManager": {}})");
        AddContent("Prefabs/GameStateManager.prefab", R"({"GameStateManager": {}})");
        AddContent("Prefabs/GameContainer.prefab", R"({"GameContainer": {"textsSettings": "Configs/TextsSettings"}})");
        OnEveryStart([] { RegisterFrameworkTypes(Service<TypeRegistry>()); });
    }

    template <class T>
    Ref<T> SpawnAs(std::string templateText, Ref<SceneObject> parent = {}) {
        return Spawn(std::move(templateText), std::move(parent))->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    /// An action that adds `word` to the trace.
    Action Note(std::string word) {
        return [this, word] { _trace += word; };
    }
    std::string TakeTrace() { return std::exchange(_trace, {}); }

    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
    }

private:
    std::string _trace;
};

} // namespace framework
