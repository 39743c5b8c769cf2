#pragma once

#include "framework/framework.h"

namespace framework {

/// Turns some aspect of the UI on or off; content chooses which by the subclass. Every call applies the state anew.
class SwitchableUiElementBase : public Component {
public:
    void SwitchActivity(bool isActive) { SetActivity(isActive != _isInverse); }

protected:
    virtual void SetActivity(bool isActive) = 0;

private:
    bool _isInverse = false;

    BOOST_DESCRIBE_CLASS(SwitchableUiElementBase, (Component), (), (), (_isInverse))
};

} // namespace framework
