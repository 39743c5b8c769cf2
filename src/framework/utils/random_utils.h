// Small draws, and tables of weighted entries.
#pragma once

#include "engine/core/random.h"
#include "framework/framework.h"

namespace framework {

namespace RandomUtils {

inline bool RandomBool() {
    return Random::Range(0, 2) == 0;
}

inline float RandomSign() {
    return RandomBool() ? 1.0f : -1.0f;
}

/// Excludes `upper`.
inline double Range(double lower, double upper) {
    return lower + (upper - lower) * std::ldexp(static_cast<double>(Random::Stream().NextBits() >> 11), -53);
}

} // namespace RandomUtils

/// The base of a weighted entry.
struct RandomDataInfo {
    float Chance = 0;

    BOOST_DESCRIBE_CLASS(RandomDataInfo, (), (Chance), (), ())
};

/// Entries to pick from by weight. Authored as the list of entries; the total weight follows from them.
template <class T>
class RandomData {
public:
    RandomData() = default;
    explicit RandomData(std::vector<T> infos) : _infos(std::move(infos)) {}

    const std::vector<T>& Infos() const { return _infos; }
    std::vector<T>& Infos() { return _infos; }

    /// Null when there are no entries.
    const T* RandomInfo() const {
        if (_infos.empty())
            return nullptr;
        float summ = 0;
        for (const RandomDataInfo& info : _infos)
            summ += info.Chance;
        float drawn = summ * Random::Value(), reached = 0;
        for (const T& info : _infos) {
            reached += info.Chance;
            if (drawn <= reached)
                return &info;
        }
        return nullptr;
    }

    friend void Read(const Node& node, RandomData& data) {
        Read(node, data._infos);
        if (std::ranges::any_of(data._infos, [](const RandomDataInfo& info) { return info.Chance < 0; }))
            node.Fail("a chance is negative");
    }

private:
    std::vector<T> _infos;
};

} // namespace framework
