// Authored tables from the values of an enum, as in `{ "infos": [{ "state": "Locked", "value": ... }] }`.
#pragma once

#include "framework/ui/widgets/switchable_ui_element_base.h"

namespace framework {

/// Of two entries for one state, the first counts.
template <class T, class E>
class StateSwitcherElement {
public:
    struct StateInfo {
        E State{};
        T Value{};

        BOOST_DESCRIBE_CLASS(StateInfo, (), (State, Value), (), ())
    };

    const std::vector<StateInfo>& Infos() const { return _infos; }
    void SetInfos(std::vector<StateInfo> infos) { _infos = std::move(infos); }

    std::optional<T> TryGetValue(E state) const {
        const auto info = std::ranges::find(_infos, state, &StateInfo::State);
        return info == _infos.end() ? std::nullopt : std::optional<T>(info->Value);
    }
    T GetValue(E state) const { return TryGetValue(state).value_or(T{}); }

private:
    std::vector<StateInfo> _infos;

    BOOST_DESCRIBE_CLASS(StateSwitcherElement, (), (), (), (_infos))
};

struct StateSwitchableInfo {
    Required<SwitchableUiElementBase> Switchable;

    BOOST_DESCRIBE_CLASS(StateSwitchableInfo, (), (Switchable), (), ())
};

/// Shows the element of one state, and no other.
template <class E>
class StateSwitcher : public StateSwitcherElement<StateSwitchableInfo, E> {
    using Table = StateSwitcherElement<StateSwitchableInfo, E>;

public:
    void ApplyState(E state) const {
        for (const auto& info : this->Infos())
            info.Value.Switchable->SwitchActivity(false);
        if (const auto value = this->TryGetValue(state))
            value->Switchable->SwitchActivity(true);
    }

    BOOST_DESCRIBE_CLASS(StateSwitcher, (Table), (), (), ())
};

} // namespace framework
