#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

/// Implemented by an Object that is to be advanced every frame.
class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    virtual void CustomUpdate(float deltaTime) = 0;
};

/// Advances objects with scaled or with real time. Registering and unregistering take effect at the end of the frame;
/// an object registered twice is advanced twice.
class CustomUpdater : public Singleton<CustomUpdater> {
public:
    void Initialize() override;

    void Register(Ref<ICustomUpdate> object) { ChangeLater(_customUpdateObjects, std::move(object), true); }
    void Unregister(Ref<ICustomUpdate> object) { ChangeLater(_customUpdateObjects, std::move(object), false); }
    void RegisterUnscaled(Ref<ICustomUpdate> object) {
        ChangeLater(_customUnscaledUpdateObjects, std::move(object), true);
    }
    void UnregisterUnscaled(Ref<ICustomUpdate> object) {
        ChangeLater(_customUnscaledUpdateObjects, std::move(object), false);
    }

private:
    using Objects = std::vector<Ref<ICustomUpdate>>;

    void ChangeLater(Objects& objects, Ref<ICustomUpdate> object, bool isAdded);
    void UpdateEvent();
    Routine CustomUpdate();

    Objects _customUnscaledUpdateObjects;
    Objects _customUpdateObjects;
};

} // namespace framework
