#include "engine/assets/copies_ahead.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/assets/object_builder.h"

namespace engine {

namespace {

/// Keeps what content refuses meanwhile from being told: the copy that needs it meets the refusal again and tells it.
class QuietRefusals {
public:
    QuietRefusals() : _told(std::exchange(Service<Content>().OnRefused, {})) {}
    ~QuietRefusals() { Service<Content>().OnRefused = std::move(_told); }
    QuietRefusals(const QuietRefusals&) = delete;
    QuietRefusals& operator=(const QuietRefusals&) = delete;

private:
    std::function<void(const ContentError&)> _told;
};

} // namespace

CopiesAhead::~CopiesAhead() {
    Clear();
}

bool CopiesAhead::Make(const SceneObject& original) {
    if (!original.IsTemplate() || original.Parent())
        return false;
    ObjectBuilder::Tree tree;
    try {
        QuietRefusals quiet;
        tree = ObjectBuilder::MakeTree(original);
    } catch (...) {
        return false;
    }
    if (tree.readsScene)
        return false;
    _made.push_back({Ref<SceneObject>(const_cast<SceneObject*>(&original)), original.GetLayer(), std::move(tree.copy)});
    return true;
}

std::shared_ptr<SceneObject> CopiesAhead::Take(const SceneObject& original) {
    // A build takes its copies in about the order in which they were made: what was taken leaves a gap, which is
    // cheaper than closing it up, and the gaps at the front are not looked at again.
    const auto left = _made.begin() + static_cast<std::ptrdiff_t>(_firstLeft);
    const auto made = std::find_if(left, _made.end(),
                                   [&](const Made& entry) { return entry.copy && entry.original.Get() == &original; });
    if (made == _made.end())
        return nullptr;
    std::shared_ptr<SceneObject> copy = std::move(made->copy);
    made->original = {};
    ++_takenCount;
    while (_firstLeft < _made.size() && !_made[_firstLeft].copy)
        ++_firstLeft;
    // A template whose layer changed meanwhile would give its objects another one now.
    return made->layer == original.GetLayer() ? copy : nullptr;
}

int CopiesAhead::CountOf(const SceneObject& original) const {
    return static_cast<int>(std::ranges::count_if(
        _made, [&](const Made& entry) { return entry.copy && entry.original.Get() == &original; }));
}

void CopiesAhead::Clear() {
    ++_generation;
    _firstLeft = _takenCount = 0;
    // Nothing has seen them: no hook ran, and they are in no scene, so they go at once.
    std::vector<Made> made = std::exchange(_made, {});
    while (!made.empty())
        made.pop_back();
}

// The owner only gives the task its scope.
Task CopyAhead(Ref<const Object> /*owner*/, std::vector<Ref<SceneObject>> originals, std::chrono::microseconds budget) {
    co_await NextFrame();
    CopiesAhead& ahead = Service<CopiesAhead>();
    const int generation = ahead.Generation();
    std::vector<const SceneObject*> refused;
    auto frameStart = std::chrono::steady_clock::now();
    for (std::size_t next = 0; next < originals.size(); ++next) {
        // One at least in each frame, then as many as the budget lets.
        if (next > 0 && std::chrono::steady_clock::now() - frameStart >= budget) {
            co_await NextFrame();
            frameStart = std::chrono::steady_clock::now();
        }
        // Cleared meanwhile: what was asked for is no longer wanted.
        if (ahead.Generation() != generation)
            co_return;
        const Ref<SceneObject>& original = originals[next];
        if (original && std::ranges::count(refused, original.Get()) == 0 && !ahead.Make(*original))
            refused.push_back(original.Get());
    }
}

} // namespace engine
