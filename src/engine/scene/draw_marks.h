// Tells whoever keeps what the scene drew in the last frame which scene objects may draw otherwise now. The draw queue
// numbers the objects that it finds, in the order of its walk, and each of them notes here when anything that it draws
// from changes: its world pose, or what a drawable or graphic on it shows. The notes lie together, so that a frame can
// find what changed without reading the objects themselves.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

/// Writes `value` into `field`, and tells whether that changed a bit of it: a change that compares equal, such as -0
/// over 0, may still be drawn otherwise.
template <class Value>
bool Rewrite(Value& field, const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    if (std::memcmp(&field, &value, sizeof(Value)) == 0)
        return false;
    field = value;
    return true;
}

class DrawMarks {
public:
    /// The one table; only the frame's thread writes it.
    static DrawMarks& Get() { return marks; }

    /// Notes a change of the object numbered `slot` in `numbering`. A number of an earlier numbering changes nothing.
    void Note(std::uint32_t numbering, std::int32_t slot) {
        if (numbering == _numbering && static_cast<std::size_t>(slot) < _stamps.size())
            _stamps[static_cast<std::size_t>(slot)] = ++_clock;
    }
    /// Notes a change of the objects numbered from `first` to just before `end`.
    void NoteRange(std::uint32_t numbering, std::int32_t first, std::int32_t end);

    /// What the clock reads: a change noted later has a greater stamp.
    std::uint64_t Now() const { return _clock; }
    /// When the object numbered `slot` last noted a change, 0 for never since it was numbered.
    std::uint64_t Stamp(std::int32_t slot) const { return _stamps[static_cast<std::size_t>(slot)]; }
    /// The latest stamp from `first` to just before `end`.
    std::uint64_t LatestStamp(std::int32_t first, std::int32_t end) const;

    /// Begins a numbering of the objects, which its owner's walk then gives them; it tells the owner whether another
    /// has numbered them since. Changes are noted once the walk is over and the table has its size.
    std::uint32_t Renumber();
    /// Makes room for `count` numbers of the numbering, all unchanged.
    void SetCount(std::size_t count) { _stamps.assign(count, 0); }
    std::uint32_t Numbering() const { return _numbering; }

private:
    static DrawMarks marks;

    std::vector<std::uint64_t> _stamps;
    std::uint64_t _clock = 0;
    /// None is 0, the numbering of objects that were never numbered.
    std::uint32_t _numbering = 0;
};

} // namespace engine
