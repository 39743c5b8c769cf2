#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

/// Starts the platform's online services. It is ready a frame later, whatever becomes of them.
class OnlineServicesManager : public Singleton<OnlineServicesManager> {
public:
    void Initialize() override;
    Task LoadingAwait() override { return _initializeTask.Wait(); }

private:
    Latch _initializeTask;
};

} // namespace framework
