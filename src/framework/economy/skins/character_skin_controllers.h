// The appliers that put a skin's look on a model: the base with its optional implementation, and the one that
// attaches objects at the points of a body.
#pragma once

#include "framework/economy/skins/skin_looks.h"
#include "framework/runtime/initable.h"

namespace framework {

class CharacterSkinControllerBase;

/// Takes over, or adds to, what an applier does with a look.
class CharacterSkinControllerImplementationBase : public Component {
public:
    const Ref<CharacterSkinControllerBase>& SkinController() const { return _skinController; }
    void SetSkinController(Ref<CharacterSkinControllerBase> controller) { _skinController = std::move(controller); }

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void SetSkin(const Ref<SkinInfo>& /*skinInfo*/, bool /*shouldDisableOther*/) {}
    virtual void ClearSkin() {}

private:
    Ref<CharacterSkinControllerBase> _skinController;

    BOOST_DESCRIBE_CLASS(CharacterSkinControllerImplementationBase, (Component), (), (), ())
};

class CharacterSkinControllerBase : public Component {
public:
    const Ref<CharacterSkinControllerImplementationBase>& Implementation() const { return _implementation; }

    virtual void Initialize();
    virtual void Dispose();
    virtual void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther);
    virtual void ClearSkin();
    virtual void SwitchAllActivity(bool /*isActive*/) {}

private:
    Ref<CharacterSkinControllerImplementationBase> _implementation;
    bool _hasImplementation = false;

    BOOST_DESCRIBE_CLASS(CharacterSkinControllerBase, (Component), (), (), (_implementation))
};

/// A component of an attached object that is set up when attached and torn down when removed.
class ICreatingSkinObject : public IInitable {
public:
    virtual void Dispose() = 0;
};

/// One slot's attachment points and what was put there for the current look.
class ObjectSkinContainerInfo {
public:
    Event<Ref<SceneObject>, ObjectSkinContainerInfo*> OnSkinRemoving;

    framework::SkinType SkinType = framework::SkinType::None;
    std::vector<Ref<SceneObject>> SkinPoint;

    const std::vector<Ref<SceneObject>>& CreatedObjects() const { return _createdObjects; }
    void AddCreated(const Ref<SceneObject>& object);
    void RemoveAll(bool shouldDestroy, bool isDestroyImmediate);
    void ClearAll(bool isDestroyImmediate) { RemoveAll(true, isDestroyImmediate); }
    void Dispose() { RemoveAll(false, false); }
    /// Destroys what Dispose let go of, and is still where it was put.
    void DestroyReleased();

private:
    std::vector<Ref<SceneObject>> _createdObjects;
    std::vector<Ref<SceneObject>> _releasedObjects;

    BOOST_DESCRIBE_CLASS(ObjectSkinContainerInfo, (), (SkinType, SkinPoint), (), ())
};

class CharacterObjectsSkinController : public CharacterSkinControllerBase {
public:
    Event<ObjectSkinContainerInfo*> OnSkinContainerChanged;

    std::vector<ObjectSkinContainerInfo>& SkinContainers() { return _skinContainers; }

    void Dispose() override;
    void SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) override;
    /// Unlike the base, it takes off what it attached, so that the next look starts bare.
    void ClearSkin() override;
    void SetSkin(const std::vector<ObjectSkinElement>& elements, bool shouldDisableOther);
    /// Replaces the slot's objects with one copy of the template at each point; null without a container or template.
    ObjectSkinContainerInfo* SetSkin(framework::SkinType type, const Ref<SceneObject>& skinPrefab,
                                     const std::function<void(const Ref<SceneObject>&)>& createCallback = {});
    void Clear(const std::vector<ObjectSkinElement>& elements);
    void ClearAll(bool isDestroyImmediate);
    void ClearSkinForType(framework::SkinType type);
    ObjectSkinContainerInfo* SkinElementForType(framework::SkinType type);

private:
    std::vector<ObjectSkinContainerInfo> _skinContainers;

    BOOST_DESCRIBE_CLASS(CharacterObjectsSkinController, (CharacterSkinControllerBase), (), (), (_skinContainers))
};

} // namespace framework
