// The fixture of the economy's tests: the shipped currencies and UI, with advertising and analytics faked.
#pragma once

#include "framework/economy/currencies/currency_rewards.h"
#include "framework/ui/currency/common_universal_screen.h"
#include "support/screens_test.h"

namespace framework {

using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public ScreensTest {
protected:
    // Base constructors run first, so the three currencies are already configured when a derived
    // fixture's constructor adds assets of its own.
    EconomyTest() {
        for (const char* currency : {"Main", "Premium", "Keys"})
            AddConfig(fmt::format("Configs/Currencies/{}Currency", currency));
    }

    static MainMoneyHandler& Money() { return *MainMoneyHandler::Instance(); }

    // The text is stored with the .asset ending but loaded without it: the name "Gem" is written
    // to Test/Gem.asset and loaded as Test/Gem.
    template <class T>
    Ref<T> MakeAsset(const std::string& name, std::string text) {
        AddContent("Test/" + name + ".asset", std::move(text));
        return Load<T>("Test/" + name);
    }

    static Ref<CommonUniversalScreen> Bar() { return Screens().GetUniversalScreen<CommonUniversalScreen>(); }
    Ref<SceneObject> SpawnOnCanvas(std::string text) {
        return Spawn(std::move(text), &Screens().MainCanvas()->GetSceneObject());
    }
    static std::string TextOf(const Ref<SceneObject>& object) {
        return object->GetComponentInChildren<TextUniversal>()->Text();
    }

    /// A callback that adds `entry` to `_log`.
    Action Note(std::string entry) {
        // The callback holds a reference to this fixture's log and its own copy of the entry, so
        // it must not run once the fixture is gone.
        return [&log = _log, entry] { log.push_back(entry); };
    }
    // Reading empties the log, so the next check sees only what was noted since this one.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    std::vector<std::string> _log;
};

} // namespace framework
