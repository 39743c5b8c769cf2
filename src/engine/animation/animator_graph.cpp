/*
 * Turns authored conditions into tests, checks that a layer's states lead only to states it has,
 * and flattens a whole graph into the lists that its animators step through. A condition's text
 * becomes alternatives of tests, each a number and which of less, equal and greater pass.
 * Compiling goes over the layers twice: first to number every parameter, then to lay out tests,
 * alternatives and exits, which refer to one another by index. The result is kept in the graph and
 * points back into the graph's own states.
 */
#include "engine/animation/animator_graph.h"

#include <cctype>

#include "engine/core/text_format.h"

namespace engine {

namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part. A
// stray separator thus reaches ParseTest, which turns an empty part down.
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
    // The letter is taken as unsigned because isalnum is undefined for the negative values that a
    // char beyond ASCII can have.
    const auto nameEnd = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(text.begin(), nameEnd);
    const std::string_view rest(nameEnd, text.end());
    if (name.empty())
        return std::nullopt;
    // A bare name passes on either side of 0, so -1 counts as set; a negated one passes only at 0.
    if (rest.empty())
        return AnimatorCondition::Test{name, 0, !isNegated, isNegated, !isNegated};

    // "Health<=2" accepts less and equal, "Health!=2" accepts less and greater. A sign that no
    // number follows is passed over for the next, and a negated comparison such as "!Health<2"
    // matches none.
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
    // A null node leaves no alternatives, so the condition is never met. An empty text is not the
    // same: it fails below as a test without a name.
    condition = {};
    if (node.IsNull())
        return;
    std::string text = node.AsString();
    // The tests may outlive this local text, since they keep the hash of a name and not a view of
    // it.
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

namespace {

/// Numbers the parameters as they are first named, and lays out the conditions' tests.
class GraphCompiler {
public:
    explicit GraphCompiler(CompiledGraph& compiled) : _compiled(compiled) {}

    // The first declaration wins: a later one changes neither the number nor the starting value.
    // Time gets no number, as it is not a parameter.
    void Declare(AnimatorId id, float initial) {
        if (id != AnimatorCondition::Time && IndexOf(id) == CompiledGraph::NoParameter)
            _compiled.parameters.push_back({id, initial});
    }
    void Declare(const AnimatorCondition& condition) {
        for (const auto& tests : condition.alternatives)
            for (const AnimatorCondition::Test& test : tests)
                Declare(test.parameter, 0);
    }
    int IndexOf(AnimatorId id) const {
        const auto found = std::ranges::find(_compiled.parameters, id, &CompiledGraph::Parameter::id);
        return found == _compiled.parameters.end() ? CompiledGraph::NoParameter
                                                   : static_cast<int>(found - _compiled.parameters.begin());
    }
    // Appends to the shared lists, so each range is unbroken. With 5 tests and 2 alternatives
    // already there, "a&b|c" adds the alternatives {5, 2} and {7, 1} and returns the range {2, 2}.
    // Its parameters must have been declared, or their tests get `NoParameter`.
    CompiledGraph::Condition Compile(const AnimatorCondition& condition) {
        CompiledGraph::Condition compiled{{static_cast<std::uint32_t>(_compiled.alternatives.size()), 0}};
        for (const auto& tests : condition.alternatives) {
            CompiledGraph::Range alternative{static_cast<std::uint32_t>(_compiled.tests.size()), 0};
            for (const AnimatorCondition::Test& test : tests) {
                const bool isTime = test.parameter == AnimatorCondition::Time;
                compiled.readsTime = compiled.readsTime || isTime;
                _compiled.tests.push_back({isTime ? CompiledGraph::TimeParameter : IndexOf(test.parameter), test.number,
                                           test.acceptsLess, test.acceptsEqual, test.acceptsGreater});
                ++alternative.count;
            }
            _compiled.alternatives.push_back(alternative);
            ++compiled.alternatives.count;
        }
        return compiled;
    }

private:
    CompiledGraph& _compiled;
};

} // namespace

std::shared_ptr<const CompiledGraph> AnimatorGraph::Compiled() const {
    if (_compiled)
        return _compiled;
    auto compiled = std::make_shared<CompiledGraph>();
    GraphCompiler compiler(*compiled);
    // These go first so that their starting values hold: a parameter authored as 3 stays at 3 when
    // a condition declares it again with 0.
    for (const auto& [name, initial] : _parameters)
        compiler.Declare(name, initial);
    for (const auto& [layerName, layer] : _layers) {
        for (const auto& [name, state] : layer.states) {
            // States without a clip are skipped and a clip that two states share is listed twice,
            // so a place in this list is not a state's index.
            if (state.clip)
                compiled->clips.push_back(state.clip.Get());
            if (!state.speedParameter.empty())
                compiler.Declare(state.speedParameter, 1);
            compiler.Declare(state.when);
            for (const auto& [destination, condition] : state.to)
                compiler.Declare(condition);
        }
    }
    // Once every parameter is declared, their numbers stay as they are.
    for (const auto& [layerName, layer] : _layers) {
        CompiledGraph::Layer& compiledLayer = compiled->layers.emplace_back();
        compiledLayer.weight = layer.weight;
        compiledLayer.states.reserve(layer.states.size());
        // A name that the layer lacks would give the number of states, one past the last; Validate
        // rejects such names.
        const auto indexOf = [&](const std::string& name) {
            const auto found =
                std::ranges::find_if(layer.states, [&](const auto& entry) { return entry.first == name; });
            return static_cast<int>(std::distance(layer.states.begin(), found));
        };
        for (const auto& [name, state] : layer.states) {
            CompiledGraph::State& made = compiledLayer.states.emplace_back();
            // These point into the graph's own layers, so they hold only while the graph lives and
            // its states stay in place.
            made.name = &name;
            made.settings = &state;
            made.when = compiler.Compile(state.when);
            compiledLayer.whenReadsTime = compiledLayer.whenReadsTime || made.when.readsTime;
            // Compiling a condition adds no exits, so those of one state stay next to each other,
            // in the order in which they are tried.
            made.to.first = static_cast<std::uint32_t>(compiled->exits.size());
            for (const auto& [destination, condition] : state.to) {
                compiled->exits.push_back(
                    {static_cast<std::uint32_t>(indexOf(destination)), compiler.Compile(condition)});
                made.toReadsTime = made.toReadsTime || compiled->exits.back().condition.readsTime;
                ++made.to.count;
            }
            made.next = state.next.empty() ? -1 : indexOf(state.next);
            if (!state.speedParameter.empty())
                made.speedParameter = compiler.IndexOf(state.speedParameter);
        }
    }
    // Stored only once complete, so an exception on the way leaves nothing half made for the next
    // call.
    _compiled = std::move(compiled);
    return _compiled;
}

// Throws at the first problem. Destinations are looked up in this layer alone, and a state may
// lead to itself.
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
