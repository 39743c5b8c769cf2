// The grades of a timed action: bands of the meter's range, each with what stopping inside it yields.
#pragma once

#include "framework/framework.h"

namespace framework {

enum class SuccessfulActionType { None, Perfect, Medium, Bad };
BOOST_DESCRIBE_ENUM(SuccessfulActionType, None, Perfect, Medium, Bad)

struct SuccessfulActionInfo {
    SuccessfulActionType ActionType = SuccessfulActionType::None;
    /// The upper end of this grade's band.
    float MaxRatio = 0;
    /// What stopping in the band yields, such as a multiplier.
    float ResultValue = 0;

    BOOST_DESCRIBE_CLASS(SuccessfulActionInfo, (), (ActionType, MaxRatio, ResultValue), (), ())
};

class SuccessfulActionSettings : public Asset {
public:
    /// In rising order of their upper ends.
    std::vector<SuccessfulActionInfo> actions;

    /// The first band that reaches up to the value, or null above them all.
    const SuccessfulActionInfo* TypeForRatio(float ratio) const;
    /// The highest upper end.
    float MaxRatio() const { return actions.empty() ? 0 : actions.back().MaxRatio; }

    void WhenLoaded() override;

private:
    BOOST_DESCRIBE_CLASS(SuccessfulActionSettings, (Asset), (actions), (), ())
};

} // namespace framework
