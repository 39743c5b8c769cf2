#include "engine/animation/animator_graph.h"

#include <cctype>

#include "engine/core/text_format.h"

namespace engine {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::optional<AnimatorCondition::Test> ParseTest(std::string_view text) {
    const bool isNegated = text.starts_with('!');
    text.remove_prefix(isNegated ? 1 : 0);
    const auto nameEnd = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), nameEnd);
    const std::string_view rest(nameEnd, text.end());
    if (name.empty())
        return std::nullopt;
    if (rest.empty())
        return AnimatorCondition::Test{name, 0, !isNegated, isNegated, !isNegated};

    for (const std::string_view sign : {"==", "!=", "<=", ">=", "<", ">"}) {
        const std::optional<float> number =
            rest.starts_with(sign) ? ParseFloat(rest.substr(sign.size())) : std::nullopt;
        const bool differs = sign == "!=";
        if (number && !isNegated)
            return AnimatorCondition::Test{name, *number, differs || sign[0] == '<', !differs && sign.size() == 2,
                                           differs || sign[0] == '>'};
    }
    return std::nullopt;
}

} // namespace

void Read(const Node& node, AnimatorCondition& condition) {
    condition = {};
    if (node.IsNull())
        return;
    std::string text = node.AsString();
    std::erase(text, ' ');
    for (std::string_view alternative : Split(text, '|')) {
        auto& tests = condition.alternatives.emplace_back();
        for (std::string_view part : Split(alternative, '&')) {
            const std::optional<AnimatorCondition::Test> test = ParseTest(part);
            if (!test)
                node.Fail("\"" + std::string(part) + "\" is not of the form name, !name or name < number");
            tests.push_back(*test);
        }
    }
}

void AnimatorLayer::Validate() const {
    if (states.empty())
        throw ContentError("a layer needs a state");
    const auto require = [this](const std::string& name) {
        if (!states.contains(name))
            throw ContentError("there is no state \"" + name + "\"");
    };
    for (const auto& [name, state] : states) {
        for (const auto& [destination, condition] : state.to)
            require(destination);
        if (!state.next.empty())
            require(state.next);
    }
}

} // namespace engine
