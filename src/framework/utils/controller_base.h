#pragma once

#include "framework/framework.h"

namespace framework {

/// A part of an owner of type T, which sets it up and tears it down. Nothing guards against calls out of order.
template <class T>
class ControllerBase : public Object {
public:
    const Ref<T>& Main() const { return _main; }

    void Initialize(Ref<T> main) {
        if (Object* owner = main.GetObject())
            AdoptBy(*owner);
        _main = std::move(main);
        InitializeImpl();
    }
    void Dispose() { DisposeImpl(); }

protected:
    virtual void InitializeImpl() {}
    virtual void DisposeImpl() {}
    /// For a part that is carried to another owner; runs no hook.
    virtual void SetMain(Ref<T> main) { _main = std::move(main); }

private:
    Ref<T> _main;

    BOOST_DESCRIBE_CLASS(ControllerBase, (), (), (), ())
};

} // namespace framework
