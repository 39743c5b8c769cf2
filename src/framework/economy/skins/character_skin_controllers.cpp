/*
 * Forwards skin calls to an optional implementation, and attaches objects to a body slot by slot.
 * The base forwards nothing until Initialize has run. In the object controller a skin is split
 * into elements, and for each one the slot's container drops its old objects and lists the new
 * copies. Listed objects leave only through RemoveAll, which either destroys them or lets go of
 * them in place until DestroyReleased.
 */
#include "framework/economy/skins/character_skin_controllers.h"

#include "engine/assets/content.h"

namespace framework {

void CharacterSkinControllerBase::Initialize() {
    // Fixed here for all later calls, so an implementation must be in place before Initialize.
    _hasImplementation = static_cast<bool>(_implementation);
    if (_hasImplementation) {
        // The implementation gets its controller first, so that its own Initialize can already use
        // it.
        _implementation->SetSkinController(this);
        _implementation->Initialize();
    }
}

void CharacterSkinControllerBase::Dispose() {
    if (_hasImplementation)
        _implementation->Dispose();
}

void CharacterSkinControllerBase::SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) {
    if (_hasImplementation)
        _implementation->SetSkin(skinInfo, shouldDisableOther);
}

void CharacterSkinControllerBase::ClearSkin() {
    if (_hasImplementation)
        _implementation->ClearSkin();
}

void ObjectSkinContainerInfo::AddCreated(const Ref<SceneObject>& object) {
    if (const Ref<ICreatingSkinObject> part = object->GetComponent<ICreatingSkinObject>())
        part->Initialize();
    _createdObjects.push_back(object);
}

void ObjectSkinContainerInfo::RemoveAll(bool shouldDestroy, bool isDestroyImmediate) {
    // The list is emptied before the loop, so a handler of OnSkinRemoving that asks for
    // CreatedObjects finds none of the old ones.
    for (const Ref<SceneObject>& object : std::exchange(_createdObjects, {})) {
        // Raised before the null check, so a handler may be given an object that is already gone.
        OnSkinRemoving.Raise(object, this);
        if (!object)
            continue;
        if (const Ref<ICreatingSkinObject> part = object->GetComponent<ICreatingSkinObject>())
            part->Dispose();
        // The part has been disposed by now, so DestroyReleased has only the object itself left to
        // destroy.
        if (!shouldDestroy)
            _releasedObjects.push_back(object);
        else if (isDestroyImmediate)
            object->DestroyNow();
        else
            object->Destroy();
    }
}

void ObjectSkinContainerInfo::DestroyReleased() {
    for (const Ref<SceneObject>& object : std::exchange(_releasedObjects, {}))
        if (object)
            object->Destroy();
}

void CharacterObjectsSkinController::Dispose() {
    CharacterSkinControllerBase::Dispose();
    for (ObjectSkinContainerInfo& container : _skinContainers)
        container.Dispose();
}

void CharacterObjectsSkinController::ClearSkin() {
    CharacterSkinControllerBase::ClearSkin();
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        // Takes off the current objects, then those that an earlier Dispose left on the body.
        // Unlike ClearAll of the controller, this does not raise OnSkinContainerChanged.
        container.ClearAll(false);
        container.DestroyReleased();
    }
}

void CharacterObjectsSkinController::SetSkin(const Ref<SkinInfo>& skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    // Slots that the look leaves out keep their objects, since the list form does not use the
    // flag.
    if (const Ref<ObjectSkinInfo> objects = skinInfo.As<ObjectSkinInfo>())
        SetSkin(objects->SkinElements, false);
}

void CharacterObjectsSkinController::SetSkin(const std::vector<ObjectSkinElement>& elements, bool) {
    for (const ObjectSkinElement& element : elements)
        SetSkin(element.Type, element.SkinPrefab);
}

ObjectSkinContainerInfo*
CharacterObjectsSkinController::SetSkin(framework::SkinType type, const Ref<SceneObject>& skinPrefab,
                                        const std::function<void(const Ref<SceneObject>&)>& createCallback) {
    ObjectSkinContainerInfo* container = SkinElementForType(type);
    // Clearing comes before the template check, so an element with a null template empties its
    // slot, and then null is returned without a change event.
    if (container)
        container->ClearAll(false);
    if (!container || !skinPrefab)
        return nullptr;
    for (const Ref<SceneObject>& point : container->SkinPoint) {
        const Ref<SceneObject> created = Instantiate(skinPrefab, point);
        // The callback sees the copy before its part is initialised and before the container lists
        // it.
        if (createCallback)
            createCallback(created);
        container->AddCreated(created);
    }
    OnSkinContainerChanged.Raise(container);
    return container;
}

void CharacterObjectsSkinController::Clear(const std::vector<ObjectSkinElement>& elements) {
    for (ObjectSkinContainerInfo& container : _skinContainers)
        if (std::ranges::any_of(elements, [&](const ObjectSkinElement& e) { return e.Type == container.SkinType; })) {
            // The loop runs over containers, so a slot named twice in the list is still cleared
            // and reported once.
            container.RemoveAll(true, false);
            OnSkinContainerChanged.Raise(&container);
        }
}

void CharacterObjectsSkinController::ClearAll(bool isDestroyImmediate) {
    for (ObjectSkinContainerInfo& container : _skinContainers) {
        container.RemoveAll(true, isDestroyImmediate);
        OnSkinContainerChanged.Raise(&container);
    }
}

void CharacterObjectsSkinController::ClearSkinForType(framework::SkinType type) {
    for (ObjectSkinContainerInfo& container : _skinContainers)
        if (container.SkinType == type)
            container.RemoveAll(true, false);
}

ObjectSkinContainerInfo* CharacterObjectsSkinController::SkinElementForType(framework::SkinType type) {
    // Gives the first container of the slot, while ClearSkinForType empties all of them. The
    // pointer is into the vector and is lost if that grows.
    const auto found = std::ranges::find(_skinContainers, type, &ObjectSkinContainerInfo::SkinType);
    return found == _skinContainers.end() ? nullptr : &*found;
}

} // namespace framework
