// The set-up contracts that managers and scene components share.
#pragma once

#include "framework/framework.h"

namespace framework {

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};

/// Set up and torn down by its owner.
class IFullInititable : public IInitable {
public:
    virtual void Dispose() = 0;
};

/// Something that the loading sequence creates and then waits for.
class IGameInitializeEntity {
public:
    virtual ~IGameInitializeEntity() = default;
    virtual bool IsCreated() const = 0;
    virtual Task LoadingAwait() = 0;
    virtual void CreateInitializeEntity() = 0;
};

} // namespace framework
