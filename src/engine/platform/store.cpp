/*
 * Answers a request to open the store with a refusal one frame later, from a coroutine that keeps
 * the listener's reference across the wait and tests it only afterwards.
 */
#include "engine/platform/store.h"

#include "engine/async/task.h"

namespace engine {

namespace {

Task RefuseNextFrame(Ref<IStoreListener> listener) {
    co_await NextFrame();
    if (listener)
        listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable, "this platform has no store");
}

} // namespace

void Store::Initialize(Ref<IStoreListener> listener, const StoreCatalogue&) {
    RefuseNextFrame(std::move(listener));
}

} // namespace engine
