#pragma once

#include "framework/framework.h"

namespace framework {

/// A way to pay a price, such as a currency or a rewarded video. Implemented by an Object.
class ISpendImplementation {
public:
    /// CanSpendValue may now answer differently.
    Event<> OnSpendImplRefresh;

    virtual ~ISpendImplementation() = default;
    virtual bool CanSpendValue(double value) = 0;
    /// Answers once, at once or later, whether the price was paid.
    virtual void TrySpendValue(Callback<bool> callback, double value) = 0;
};

} // namespace framework
