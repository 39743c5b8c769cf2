/*
 * Advances one list of objects from the main update event with the frame's delta, and another from
 * a routine with measured real time. Changes to either list wait for the end of the frame, which
 * keeps them out of the loop in Advance.
 */
#include "framework/runtime/custom_updater.h"

#include "framework/runtime/delay_manager.h"
#include "framework/runtime/main_game_mono_behavour.h"

namespace framework {

namespace {

void Advance(std::vector<Ref<ICustomUpdate>>& objects, float deltaTime) {
    for (const Ref<ICustomUpdate>& object : objects)
        if (object)
            Guarded(object.GetObject(), [&] { object->CustomUpdate(deltaTime); });
    // Dead entries are dropped after the loop, as erasing inside it would invalidate its
    // iterators.
    std::erase_if(objects, std::logical_not());
}

} // namespace

void CustomUpdater::Initialize() {
    DelayManager::Instance()->ExecuteRoutine(CustomUpdate());
    MainGameMonoBehavour::Instance()->UpdateEvent.Add(this, &CustomUpdater::UpdateEvent);
}

// Unregistering removes one entry, so an object registered twice needs two calls.
void CustomUpdater::ChangeLater(Objects& objects, Ref<ICustomUpdate> object, bool isAdded) {
    auto change = [&objects, object, isAdded] {
        if (isAdded)
            objects.push_back(object);
        else if (auto found = std::ranges::find(objects, object); found != objects.end())
            objects.erase(found);
    };
    DelayManager::Instance()->ExecuteInEndOnFrame({this, change});
}

void CustomUpdater::UpdateEvent() {
    Advance(_customUpdateObjects, Time::Delta());
}

Routine CustomUpdater::CustomUpdate() {
    while (true) {
        double lastUpdateTime = Time::RealNow();
        co_await Wait::NextFrame();
        Advance(_customUnscaledUpdateObjects, static_cast<float>(Time::RealNow() - lastUpdateTime));
    }
}

} // namespace framework
