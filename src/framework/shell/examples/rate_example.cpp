#include "framework/shell/examples/rate_example.h"

#include "framework/services/rate/rate_manager.h"

namespace framework {

void RateExampleControllerUi::WhenStarted() {
    // Forced, so that the store page opens even when the game counts as rated.
    _rateButton->OnClick.Add(this, [] { RateManager::Instance()->TryRateApp(true); });
}

} // namespace framework
