// The authored conditions under which something is shown. Nothing is cached: each is read anew whenever its controller
// says that it may have changed.
#pragma once

#include "framework/runtime/game_state_manager.h"

namespace framework {

class CanvasVisualBase;

// Base of the conditions. A subclass supplies the raw test and the controller to listen to, while
// callers use IsSuccess, which adds the optional negation.
class CommonConditionBase : public Object {
public:
    // Returns a reference, so the manager behind it has to exist by the time a component
    // subscribes.
    virtual IConditionController& ConditionController() const = 0;
    // Inequality of two bools negates when the flag is set: raw true with _isRevert true gives
    // false, and raw false with _isRevert true gives true.
    bool IsSuccess() const { return IsSuccessImpl() != _isRevert; }

private:
    // The answer before negation. Overrides must leave _isRevert alone, or it would be applied
    // twice.
    virtual bool IsSuccessImpl() const = 0;

    bool _isRevert = false;

    BOOST_DESCRIBE_CLASS(CommonConditionBase, (), (), (), (_isRevert))
};

namespace CommonConditionsUtils {
/// Whether all of them hold.
bool IsConditionsSuccess(const std::vector<Owned<CommonConditionBase>>& conditions);
} // namespace CommonConditionsUtils

// Has no settings of its own; only the inherited revert flag changes its meaning.
class AdsDisabledCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    BOOST_DESCRIBE_CLASS(AdsDisabledCondition, (CommonConditionBase), (), (), ())
};

// Holds from _minValue battles upwards.
class BattlesCountCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    // Inclusive. At the default of 0 a count of zero already passes.
    int _minValue = 0;

    BOOST_DESCRIBE_CLASS(BattlesCountCondition, (CommonConditionBase), (), (), (_minValue))
};

class CompletedLevelsCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;
    int MinValue() const { return _minValue; }

private:
    bool IsSuccessImpl() const override;

    // Inclusive lower bound, as in BattlesCountCondition, but compared with the count of completed
    // levels.
    int _minValue = 0;

    BOOST_DESCRIBE_CLASS(CompletedLevelsCondition, (CommonConditionBase), (), (), (_minValue))
};

/// The current screen is of exactly that class.
class CurrentScreenCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    ClassRef<CanvasVisualBase> _screenType;

    BOOST_DESCRIBE_CLASS(CurrentScreenCondition, (CommonConditionBase), (), (), (_screenType))
};

// Holds while the current game state is one of those listed.
class GameStateCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    // The order is irrelevant and duplicates change nothing. Left empty, the condition fails in
    // every state, or holds in every state when reverted.
    std::vector<GameState> _states;

    BOOST_DESCRIBE_CLASS(GameStateCondition, (CommonConditionBase), (), (), (_states))
};

class LevelStartedCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    BOOST_DESCRIBE_CLASS(LevelStartedCondition, (CommonConditionBase), (), (), ())
};

// Holds at exactly one nesting index, not from it upwards: with a target of 1, both 0 and 2 fail.
class NestingIndexCondition : public CommonConditionBase {
public:
    IConditionController& ConditionController() const override;

private:
    bool IsSuccessImpl() const override;

    int _targetIndex = 0;

    BOOST_DESCRIBE_CLASS(NestingIndexCondition, (CommonConditionBase), (), (), (_targetIndex))
};

} // namespace framework
