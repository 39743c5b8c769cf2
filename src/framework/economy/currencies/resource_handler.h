// The singletons that hold what the player owns.
#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

template <class H>
class ResourceSingleton : public Singleton<H> {};

/// U is the handler's own class, and A what is added to it.
template <class U, class A>
class ResourceHandler : public ResourceSingleton<U> {
public:
    virtual void AddResource(A addData) = 0;
    virtual void RemoveResource(A removeData) = 0;
};

/// For handlers that are components.
class ResourceHandlerCreator {
public:
    /// Made at first use, and kept across scenes.
    static Ref<SceneObject> HandlersRoot();

    template <class H>
    static Ref<H> GetHandler() {
        const Ref<H> handler = HandlersRoot()->GetComponent<H>();
        return handler ? handler : HandlersRoot()->AddComponent<H>();
    }

private:
    static inline AppStatic<Ref<SceneObject>> _handlersRoot;
};

} // namespace framework
