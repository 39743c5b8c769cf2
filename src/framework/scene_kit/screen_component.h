// What a widget implements in order to follow the screen or popup that it lies in.
#pragma once

#include <memory>

#include "framework/framework.h"

namespace framework {

struct ScreenBaseShowInfo;

class IScreenComponentCreate {
public:
    virtual ~IScreenComponentCreate() = default;
    /// Once, when the owner is created.
    virtual void Create() {}
};

/// The calls also come while the component's object is inactive.
class IScreenComponent : public IScreenComponentCreate {
public:
    /// Components are called in rising order.
    virtual float Order() const { return 0; }
    /// At each show, before Show and before any animation. `info` may be null.
    virtual void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& /*info*/) {}
    virtual void Show() {}
    /// At the very start of each hide.
    virtual void Hide() {}
};

} // namespace framework
