// The five ways in which a manager's one object comes into being. A class names itself as the argument, and is reached
// as `Foo::Instance()->Bar()`. The object is made at the first call, and published only after its Initialize, which
// therefore must not ask for it.
#pragma once

#include "framework/runtime/initable.h"

namespace framework {

namespace singletons {

/// What one application knows of one singleton class.
class SingletonSlot {
public:
    bool HasInstance() const { return _state == State::Made; }
    const Ref<Object>& Instance() const { return _instance; }

    /// Publishes what `make` returns, which may be nothing. If it throws, the next call tries again.
    void Make(const std::string& className, const std::function<Ref<Object>()>& make);
    /// For an object that no scene or content owns.
    void Own(std::shared_ptr<Object> object) { _owned = std::move(object); }

private:
    enum class State { Empty, Making, Made };

    State _state = State::Empty;
    Ref<Object> _instance;
    std::shared_ptr<Object> _owned;
};

template <class T>
SingletonSlot& SlotOf() {
    struct Slot : SingletonSlot {};
    return Service<Slot>();
}

enum class SingletonSource { SceneOrTemplateOrNew, Template, New };

/// The object that carries a component singleton, and whether it is a blank one that still needs the component.
std::pair<Ref<SceneObject>, bool> FindSingletonObject(const std::string& className, SingletonSource source);

} // namespace singletons

/// What plain and component singletons have in common.
class SingletonLifecycle : public IInitable, public IGameInitializeEntity {
public:
    void Initialize() override {}
    /// What the loading sequence waits for after creating the singleton.
    Task LoadingAwait() override { return {}; }
    /// `Foo::Instance()->DummyCall()` creates the singleton at a chosen moment.
    virtual void DummyCall() {}
};

/// A plain object.
template <class T>
class Singleton : public Object, public SingletonLifecycle {
public:
    static Ref<T> Instance() {
        singletons::SingletonSlot& slot = singletons::SlotOf<T>();
        if (!slot.HasInstance()) {
            slot.Make(TypeName<T>(), [&] {
                std::shared_ptr<Singleton> object = std::make_shared<T>();
                slot.Own(object);
                object->Initialize();
                return Ref<Object>(object);
            });
            static_cast<Singleton&>(*slot.Instance()).PostInitialize();
        }
        return static_cast<T*>(slot.Instance().GetObject());
    }
    static bool HasInstance() { return singletons::SlotOf<T>().HasInstance(); }

    bool IsCreated() const override { return HasInstance(); }
    void CreateInitializeEntity() override { Instance(); }

protected:
    /// Right after publication: the place for work that needs the class's own Instance.
    virtual void PostInitialize() {}
};

/// A component on a scene object that is kept across scene loads.
template <class T, singletons::SingletonSource Source>
class SingletonMonoBehaviourBase : public Component, public SingletonLifecycle {
public:
    static Ref<T> Instance() {
        singletons::SingletonSlot& slot = singletons::SlotOf<T>();
        if (!slot.HasInstance()) {
            slot.Make(TypeName<T>(), [] {
                auto [object, isBlank] = singletons::FindSingletonObject(TypeName<T>(), Source);
                if (!object)
                    return Ref<Object>();
                if constexpr (std::is_default_constructible_v<T>)
                    if (isBlank)
                        object->template AddComponent<T>();
                return FinishCreate(object->template GetComponent<T>());
            });
        }
        return static_cast<T*>(slot.Instance().GetObject());
    }
    static bool HasInstance() { return singletons::SlotOf<T>().HasInstance(); }

    bool IsCreated() const override { return HasInstance(); }
    /// Makes this very component the instance. An earlier one is neither destroyed nor told.
    void CreateInitializeEntity() override {
        if (T* self = dynamic_cast<T*>(this)) {
            singletons::SlotOf<T>().Make(TypeName<T>(), [self] { return FinishCreate(self); });
            DummyCall();
        }
    }

private:
    static Ref<Object> FinishCreate(Ref<SingletonMonoBehaviourBase> component) {
        component->GetSceneObject().KeepAcrossScenes();
        component->Initialize();
        return component;
    }

    BOOST_DESCRIBE_CLASS(SingletonMonoBehaviourBase, (Component), (), (), ())
};

/// On the active object named as the class, else on a copy of the template "Prefabs/<class>", else on a new object.
template <class T>
using SingletonMonoBehaviour = SingletonMonoBehaviourBase<T, singletons::SingletonSource::SceneOrTemplateOrNew>;

/// On a copy of the template "Prefabs/<class>". Without it, an error is logged once and there is no instance.
template <class T>
using SingletonMonoBehaviourResource = SingletonMonoBehaviourBase<T, singletons::SingletonSource::Template>;

/// On a new object named as the class.
template <class T>
using SingletonMonoBehaviourAutoCreate = SingletonMonoBehaviourBase<T, singletons::SingletonSource::New>;

/// The configuration asset whose path is the class's name; without one, an error and an asset of default values.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static const std::string& ScriptableName() { return TypeName<T>(); }

    static Ref<T> Instance() {
        singletons::SingletonSlot& slot = singletons::SlotOf<T>();
        if (!slot.HasInstance()) {
            slot.Make(ScriptableName(), [&]() -> Ref<Object> {
                if (Ref<T> asset = Load<T>(ScriptableName()))
                    return asset;
                LogError("Can't find resource of {}", ScriptableName());
                auto blank = std::make_shared<T>();
                slot.Own(blank);
                return blank;
            });
        }
        return static_cast<T*>(slot.Instance().GetObject());
    }

private:
    BOOST_DESCRIBE_CLASS(ScriptableSingleton, (Asset), (), (), ())
};

} // namespace framework
