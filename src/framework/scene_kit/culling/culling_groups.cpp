/*
 * Keeps a list of entries and a list of their spheres in the same order, and gives the engine a
 * copy of the spheres. When a sphere changes band, the engine reports its index, which is looked
 * up in the entries, and the entity found there switches its object or drawable on or off. Every
 * change must therefore touch both lists at the same position. Initialize creates the engine's
 * group and registers the update, which moves the reference point and the dynamic spheres; Dispose
 * undoes both.
 */
#include "framework/scene_kit/culling/culling_groups.h"

#include "framework/scene_kit/layer_utills.h"

namespace framework {

float GoCullingEntity::Radius() const {
    // A drawing whose longest side is 4 gives a radius of 2. The authored radius also serves when
    // no object is set.
    if (_tryGetRendererRadius && _go)
        if (const Ref<Drawable> renderer = _go->GetComponent<Drawable>())
            return GetMaxSize(*renderer) / 2;
    return _radius;
}

void GoCullingEntity::SetDistanceIndex(int index) {
    // Bands count up from the nearest, so with _maxVisibleIndex 1 the object is active in bands 0
    // and 1 and inactive from band 2 on.
    if (_go)
        _go->SetActive(index <= _maxVisibleIndex);
}

float RendererCullingEntity::Radius() const {
    return _renderer ? GetMaxSize(*_renderer) / 2 : 0;
}

void RendererCullingEntity::SetDistanceIndex(int index) {
    if (_renderer)
        _renderer->SetEnabled(index <= _maxVisibleIndex);
}

void CustomCullingGroupBase::Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) {
    // Clearing the flag lets a disposed group be started again, and lets the next Dispose do its
    // work.
    _isDisposed = false;
    _localCullingGroup = std::make_unique<CullingGroup>();
    _localCullingGroup->onStateChanged = {this, &CustomCullingGroupBase::CullingEvent};
    _localCullingGroup->SetBoundingDistances(_distances);
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, {this, &CustomCullingGroupBase::CustomUpdate});
    // Both this and the refresh below skip the engine's group while there is none, so they come
    // after its creation. The refresh hands over the entries that were added before the start.
    SetTarget(std::move(target));
    RefreshSpheres();
    _localCullingGroup->SetTargetCamera(std::move(targetCamera));
}

void CustomCullingGroupBase::SetTarget(Ref<SceneObject> target) {
    _target = std::move(target);
    if (_localCullingGroup && _target)
        _localCullingGroup->SetDistanceReferencePoint(_target->Position());
}

void CustomCullingGroupBase::AddData(const CullingDataInfo& cullingDataInfo) {
    _currentInfos.push_back(cullingDataInfo);
    // An entry without a transform still gets a sphere, at the origin, since leaving it out would
    // shift the index of every later entry.
    const Vector3 position = cullingDataInfo.Transform ? cullingDataInfo.Transform->Position() : Vector3();
    _boundingSpheres.push_back({position, cullingDataInfo.Radius});
}

void CustomCullingGroupBase::Remove(const CullingDataInfo& cullingDataInfo) {
    // Equality covers all four fields, so the caller must pass the same radius and dynamic flag as
    // when adding. Of equal entries, only the first is removed.
    const auto found = std::ranges::find(_currentInfos, cullingDataInfo);
    if (found == _currentInfos.end())
        return;
    // Taken before the erase, which invalidates the iterator.
    const auto index = found - _currentInfos.begin();
    _currentInfos.erase(found);
    _boundingSpheres.erase(_boundingSpheres.begin() + index);
}

void CustomCullingGroupBase::RefreshSpheres() {
    // CustomUpdate moves the spheres in this copy, not those in _boundingSpheres, which keep the
    // positions they had when added.
    _boundingSpheresArray = _boundingSpheres;
    if (_localCullingGroup)
        _localCullingGroup->SetBoundingSpheres(_boundingSpheresArray);
}

void CustomCullingGroupBase::CustomUpdate() {
    if (_localCullingGroup && _target)
        _localCullingGroup->SetDistanceReferencePoint(_target->Position());
    // Only what the handed-over array holds: entries added since wait for the next hand-over.
    const size_t count = std::min(_currentInfos.size(), _boundingSpheresArray.size());
    for (size_t i = 0; i < count; ++i)
        if (_currentInfos[i].IsDynamic && _currentInfos[i].Transform)
            _boundingSpheresArray[i].position = _currentInfos[i].Transform->Position();
}

void CustomCullingGroupBase::CullingEvent(CullingGroupEvent event) {
    // Entries may have been removed since the spheres were handed over, so an index past the end
    // is ignored.
    if (event.index >= 0 && event.index < static_cast<int>(_currentInfos.size()))
        if (const Ref<CullingEntity>& entity = _currentInfos[event.index].Entity)
            entity->SetDistanceIndex(event.currentDistance);
}

void CustomCullingGroupBase::Dispose() {
    if (std::exchange(_isDisposed, true))
        return;
    // Without an engine group, Initialize has not registered an updater, and there is none to
    // remove.
    if (_localCullingGroup) {
        _localCullingGroup->Dispose();
        _localCullingGroup.reset();
        MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, {this, &CustomCullingGroupBase::CustomUpdate});
    }
    _currentInfos.clear();
    _boundingSpheres.clear();
    _boundingSpheresArray = {};
}

void DynamicCustomCullingGroup::AddData(const CullingDataInfo& cullingDataInfo) {
    _isChanged = true;
    CustomCullingGroupBase::AddData(cullingDataInfo);
}

void DynamicCustomCullingGroup::Remove(const CullingDataInfo& cullingDataInfo) {
    _isChanged = true;
    CustomCullingGroupBase::Remove(cullingDataInfo);
}

void DynamicCustomCullingGroup::RefreshSpheres() {
    // Cleared here rather than in the update, so that an explicit refresh also settles the pending
    // one.
    _isChanged = false;
    CustomCullingGroupBase::RefreshSpheres();
}

void DynamicCustomCullingGroup::CustomUpdate() {
    // The refresh has to come first: it brings back the positions from when the entries were
    // added, and the base update then moves the dynamic ones to where they are now.
    if (_isChanged)
        RefreshSpheres();
    CustomCullingGroupBase::CustomUpdate();
}

void StaticCustomCullingGroup::Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) {
    _boundingSpheres.reserve(_infos.capacity());
    // Added before the base starts, so that its refresh already includes the baked entries.
    for (const CullingDataInfo& info : _infos)
        AddData(info);
    CustomCullingGroupBase::Initialize(std::move(targetCamera), std::move(target));
}

void StaticCustomCullingGroup::Bake() {
    // Baking again replaces the earlier entries instead of doubling them. Each radius is measured
    // now and stored, so it does not follow later changes of size.
    _infos.clear();
    for (const Ref<CullingEntity>& entity : GetComponentsInChildren<CullingEntity>(Search::IncludeInactive))
        _infos.push_back({&entity->GetSceneObject(), entity, true, entity->Radius()});
}

} // namespace framework
