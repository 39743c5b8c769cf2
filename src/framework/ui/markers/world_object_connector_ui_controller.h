// The screen component that keeps one marker for every target of the current level's connector of its type.
#pragma once

#include "framework/levels/common_levels_manager.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/markers/world_object_connector_ui_element.h"

namespace framework {

/// Markers exist from Show to Hide. Without a current level, or when the level has no connector of the type, there are
/// none. A marker whose target is destroyed is removed.
template <class T, class UiElement>
class WorldObjectConnectorUiControllerBase : public Component, public IScreenComponent {
public:
    void Create() override {
        const RectTransform& root = *_rootRect;
        // Measured once, so later changes to the root rect do not reach it. Every new marker is
        // handed a copy.
        _bounds = {Vector3(root.AnchoredPosition(), 0), 2.0f * Vector3(root.Size(), 0)};
    }

    void Show() override {
        // Lets go of the connector from an earlier Show before another is looked up, since the
        // current level may have changed.
        Unsubscribe();
        const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel();
        _targetsController = level ? level->GetWorldObjectConnector<WorldObjectConnectorBase<T>>(_type) : nullptr;
        if (!_targetsController)
            return;
        _added = _targetsController->OnTargetAdded.Add(this, &WorldObjectConnectorUiControllerBase::AddCharacterTarget);
        // The cast picks the overload that takes a target; the bare name is ambiguous, as another
        // RemoveTarget takes a marker.
        _removed = _targetsController->OnTargetRemoved.Add(
            this, static_cast<void (WorldObjectConnectorUiControllerBase::*)(Ref<T>)>(
                      &WorldObjectConnectorUiControllerBase::RemoveTarget));
        // Walks a copy, because creating markers may run code that adds or removes targets, which
        // would invalidate iterators into the connector's own list. Empty entries get no marker.
        for (const Ref<T>& target : std::vector(_targetsController->CurrentTargets()))
            if (target)
                AddCharacterTarget(target);
    }

    void Hide() override {
        // Passes false so that the list is not searched for each marker; it is cleared in one go
        // afterwards.
        for (const Ref<UiElement>& marker : std::vector(_targetsUi))
            RemoveTarget(marker, false);
        _targetsUi.clear();
        Unsubscribe();
    }

    virtual Ref<UiElement> Prefab() const { return _elementPrefab; }

    // Does not look for an existing marker, so a target added twice gets two.
    virtual void AddCharacterTarget(Ref<T> target) {
        const Ref<UiElement> marker = Instantiate(Prefab(), _targetsRoot);
        if (_isInstantiateAsFirstSibling)
            marker->GetSceneObject().SetAsFirstSibling();
        // The bounds must be set before Initialize, which places the marker straight away and may
        // already clamp it to them.
        marker->SetRectBounds(_bounds);
        marker->OnTargetLost.Add(this, &WorldObjectConnectorUiControllerBase::TargetLost);
        marker->Initialize(std::move(target));
        _targetsUi.push_back(marker);
    }

    /// Every marker of that target.
    void RemoveTarget(Ref<T> target) {
        // Walks a copy, because the inner call erases from the list.
        for (const Ref<UiElement>& marker : std::vector(_targetsUi))
            if (marker && marker->Target() == target)
                RemoveTarget(marker, true);
    }

    // Takes its own Ref, so erasing the list's entry cannot change the argument halfway through.
    void RemoveTarget(Ref<UiElement> marker, bool shouldRemoveFromList = true) {
        if (shouldRemoveFromList)
            std::erase(_targetsUi, marker);
        // An empty Ref is still erased from the list above, but there is nothing left to dispose
        // of or destroy.
        if (!marker)
            return;
        // Disposed of first, so that the marker closes its animations while its object still
        // exists.
        marker->Dispose();
        marker->GetSceneObject().Destroy();
    }

    const std::vector<Ref<UiElement>>& TargetsUi() const { return _targetsUi; }
    const Ref<WorldObjectConnectorBase<T>>& TargetsController() const { return _targetsController; }
    const Bounds& ClampBounds() const { return _bounds; }

private:
    // The event is declared on the marker's untyped core, so the Ref is cast back to the element
    // type that the list holds.
    void TargetLost(Ref<WorldObjectConnectorUiElementCore> marker) { RemoveTarget(marker.template As<UiElement>()); }

    void Unsubscribe() {
        _added.Cancel();
        _removed.Cancel();
    }

    Required<RectTransform> _rootRect;
    std::string _type;
    Required<UiElement> _elementPrefab;
    Required<SceneObject> _targetsRoot;
    bool _isInstantiateAsFirstSibling = false;

    Bounds _bounds;
    Ref<WorldObjectConnectorBase<T>> _targetsController;
    std::vector<Ref<UiElement>> _targetsUi;
    // Hide cancels through these rather than through the connector, so it works the same when Show
    // found no connector.
    Subscription _added, _removed;

    BOOST_DESCRIBE_CLASS(WorldObjectConnectorUiControllerBase, (Component), (), (),
                         (_rootRect, _type, _elementPrefab, _targetsRoot, _isInstantiateAsFirstSibling))
};

// Binds the template to plain scene objects, which gives the type registry a concrete class to
// register.
class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {
    using Base = WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                      TransformWorldObjectConnectorUiElement>;
    BOOST_DESCRIBE_CLASS(TransformWorldObjectConnectorUiController, (Base), (), (), ())
};

} // namespace framework
