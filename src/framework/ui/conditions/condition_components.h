// Components that show their object, or a switchable element, only while all their conditions hold.
#pragma once

#include "framework/scene_kit/screen_component.h"
#include "framework/ui/conditions/conditions.h"

namespace framework {

class SwitchableUiElementBase;

class CommonConditionComponentBase : public Component {
public:
    bool IsConditionsSuccess() const { return CommonConditionsUtils::IsConditionsSuccess(_conditions); }

    /// Refreshes now, and from now on with every change.
    void Subscribe();
    /// What was last shown or hidden stays so.
    void Unsubscribe();
    void Refresh();

    /// The first condition of that kind, if any.
    template <class T>
    Ref<T> TryGetCondition() const {
        for (const Owned<CommonConditionBase>& condition : _conditions)
            if (Ref<T> match = condition.As<T>())
                return match;
        return {};
    }

private:
    std::vector<Owned<CommonConditionBase>> _conditions;
    Ref<SwitchableUiElementBase> _switcher;

    std::vector<Subscription> _subscriptions;

    BOOST_DESCRIBE_CLASS(CommonConditionComponentBase, (Component), (), (), (_conditions, _switcher))
};

/// Driven by its owner.
class CommonConditionManualComponent : public CommonConditionComponentBase {
public:
    void Initialize() { Subscribe(); }
    void Dispose() { Unsubscribe(); }

    BOOST_DESCRIBE_CLASS(CommonConditionManualComponent, (CommonConditionComponentBase), (), (), ())
};

/// Follows its conditions while its screen is shown.
class CommonConditionUiComponent : public CommonConditionComponentBase, public IScreenComponent {
public:
    void Show() override { Subscribe(); }
    void Hide() override { Unsubscribe(); }

    BOOST_DESCRIBE_CLASS(CommonConditionUiComponent, (CommonConditionComponentBase), (), (), ())
};

} // namespace framework
