// The fixture of the services' tests: the shipped configuration and UI, with every outside service faked.
#pragma once

#include "framework/ui/screens/screens_manager.h"

#include "support/fake_analytics.h"
#include "support/fake_store.h"
#include "support/framework_test.h"

namespace framework {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServicesTest : public FrameworkTest {
protected:
    ServicesTest();

    /// Hides the shipped "Configs/Services/<name>". Call it before any manager is made.
    void UseConfig(const std::string& name, std::string text);
    /// Waits until the change has been noticed.
    void SetOnline(bool isOnline);

    static FakeEventAnalytics& EventService();
    static FakeAttribution& Attribution();
    static FakeStore& TestStore();
    static std::vector<std::string>& Events() { return EventService().events; }
    /// The names of the toasts that were asked for.
    static std::vector<std::string>& Toasts();
    static bool IsInputBlocked() { return ScreensManager::Instance()->CurrentBlockType() != ScreenBlockType::None; }

    /// A callback that adds its answer to `_answers`.
    Callback<bool> Answer();

    std::vector<bool> _answers;
};

} // namespace framework
