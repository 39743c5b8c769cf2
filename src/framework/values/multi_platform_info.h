#pragma once

#include "framework/framework.h"

namespace framework {

/// A value per mobile platform, of which the Android one applies everywhere. Authored as `{"android": a, "ios": b}`,
/// or as one value for both.
template <class T>
class MultiPlatformInfo {
public:
    MultiPlatformInfo() = default;
    MultiPlatformInfo(T android, T ios) : _android(std::move(android)), _ios(std::move(ios)) {}

    const T& Value() const { return _android; }
    const T& AndroidValue() const { return _android; }
    const T& IosValue() const { return _ios; }

    static MultiPlatformInfo AllInclude()
        requires std::same_as<T, bool>
    {
        return {true, true};
    }

    friend void Read(const Node& node, MultiPlatformInfo& info) {
        if (node.Find("android") || node.Find("ios"))
            return ReadFields(node, info);
        Read(node, info._android);
        Read(node, info._ios);
    }

private:
    T _android{};
    T _ios{};

    BOOST_DESCRIBE_CLASS(MultiPlatformInfo, (), (), (), (_android, _ios))
};

using MultiPlatformBoolInfo = MultiPlatformInfo<bool>;
using MultiPlatformFloatInfo = MultiPlatformInfo<float>;
using MultiPlatformIntInfo = MultiPlatformInfo<int>;
using MultiPlatformStringInfo = MultiPlatformInfo<std::string>;

} // namespace framework
