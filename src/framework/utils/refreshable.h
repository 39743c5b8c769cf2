// What can be told to bring itself up to date.
#pragma once

namespace framework {

/// Implemented by settings that work out values of their own from what was authored, and that are told again when
/// the authored part changes.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

} // namespace framework
