#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Copies of templates made before a frame needs them, so that the frame that does only puts them in place and runs
/// their hooks. A copy made ahead is what a fresh copy of its template would be: its tree is built and its fields are
/// read, but it is in no scene and none of its hooks has run, so it costs nothing but its memory until it is taken.
/// `Instantiate` takes the oldest copy made ahead of its template, if there is one, in place of a fresh one, and goes
/// on as it always does: the root's name, pose and active flag are taken from the template then, and the hooks run in
/// the same order. Reached as `Service<CopiesAhead>()`.
class CopiesAhead {
public:
    CopiesAhead() = default;
    CopiesAhead(const CopiesAhead&) = delete;
    CopiesAhead& operator=(const CopiesAhead&) = delete;
    ~CopiesAhead();

    /// Makes one copy of a template's root. False when that cannot be done ahead, which leaves it to the copy that
    /// needs it: for an object that is no template's root, content that is refused (which is neither thrown nor told
    /// here, and meets the copy that needs it again), or a template that refers to the scene's objects, which may
    /// have changed by then.
    bool Make(const SceneObject& original);
    /// Hands over the oldest copy made ahead of `original`, or null.
    std::shared_ptr<SceneObject> Take(const SceneObject& original);
    int Count() const { return static_cast<int>(_made.size() - _takenCount); }
    int CountOf(const SceneObject& original) const;

    /// Destroys the copies that were not taken, with no hook, and ends the making that is under way.
    void Clear();
    /// Changes with every Clear.
    int Generation() const { return _generation; }

private:
    struct Made {
        Ref<SceneObject> original;
        /// What the copy's objects took as theirs where the template names no layer.
        Layer layer = Layer::Default;
        std::shared_ptr<SceneObject> copy;
    };

    /// In the order made; a copy that was taken leaves its entry empty until the next Clear.
    std::vector<Made> _made;
    /// Those before it are all taken.
    size_t _firstLeft = 0;
    size_t _takenCount = 0;
    int _generation = 0;
};

/// Makes a copy ahead of each of `originals`, in order and one entry at a time, from the next frame on, for about
/// `budget` of each frame, until they are made or CopiesAhead is cleared. Works in the scope of `owner`.
Task CopyAhead(Ref<const Object> owner, std::vector<Ref<SceneObject>> originals, std::chrono::microseconds budget);

} // namespace engine
