#pragma once

#include "framework/framework.h"

namespace framework {

/// Tells whoever asked when its object is disabled.
class NotifyMeWhenDisabledScript : public Component {
public:
    /// Each subscription serves once.
    Event<Ref<NotifyMeWhenDisabledScript>> OnDisableEvent;

private:
    void WhenDisabled() override {
        OnDisableEvent.Raise(this);
        OnDisableEvent.Clear();
    }

    BOOST_DESCRIBE_CLASS(NotifyMeWhenDisabledScript, (Component), (), (), ())
};

} // namespace framework
