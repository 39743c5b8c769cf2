#pragma once

#include "framework/scene_kit/screen_component.h"

namespace framework {

namespace ConditionUiTypes {

inline constexpr std::string_view None = "None", WinsCount = "WinsCount", BattlesCount = "BattlesCount";

} // namespace ConditionUiTypes

/// Shows its object only to a player who has won or fought often enough.
class ConditionUiElement : public Component, public IScreenComponent {
public:
    struct ConditionInfo {
        std::string Type{ConditionUiTypes::None};
        int TargetValue = 0;

        BOOST_DESCRIBE_CLASS(ConditionInfo, (), (Type, TargetValue), (), ())
    };

    bool IsCondition() const;
    void Show() override { SetActive(IsCondition()); }

private:
    std::vector<ConditionInfo> _currentConditions;
    /// One condition is enough.
    bool _useOr = false;

    BOOST_DESCRIBE_CLASS(ConditionUiElement, (Component), (), (), (_currentConditions, _useOr))
};

} // namespace framework
