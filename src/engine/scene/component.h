#pragma once

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A piece of behaviour on a scene object. Content can switch one off with `"enabled": false`.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that this component is on.
    SceneObject& GetSceneObject() const;
    const std::string& Name() const { return GetSceneObject().Name(); }
    std::string DebugName() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isRunning; }

    // Shorthands for the same calls on the scene object.
    void SetActive(bool isActive) const { GetSceneObject().SetActive(isActive); }
    Vector3 Position() const { return GetSceneObject().Position(); }
    template <class T>
    Ref<T> GetComponent() const {
        return GetSceneObject().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return GetSceneObject().GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return GetSceneObject().GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return GetSceneObject().GetComponentsInChildren<T>(search);
    }

    /// Runs `routine` to its first wait. It ends when the object is deactivated or destroyed, or when its scope (this
    /// component's, unless one is given) closes. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine, std::optional<Scope> scope = {});
    void StopAllRoutines();

    /// Takes this component alone off its object, at the end of the frame.
    void DestroyComponent();

    /// Starts making, beside the frame, what the component will need when it is first drawn, such as its letters'
    /// fields, from its fields alone. Called on the components of a template that is loaded ahead of need; it changes
    /// nothing that is seen or that the game can read.
    virtual void MakeAhead() const {}

    /// What the drawing found this component's class to be, kept on it so that a walk over the scene need not look
    /// the class up again; 0 until it is told. A class never changes, so neither does the answer.
    std::uint8_t DrawnKind() const { return _drawnKind; }
    void SetDrawnKind(std::uint8_t kind) const { _drawnKind = kind; }

protected:
    /// Tells the drawing that what this component draws may have changed (DrawMarks).
    void NoteDrawnChange() const {
        if (_sceneObject)
            _sceneObject->NoteDrawnChange();
    }
    /// The same for what is drawn on and below its object, for a component that governs all of it.
    void NoteDrawnChangeBelow() const {
        if (_sceneObject)
            _sceneObject->NoteDrawnChangeBelow();
    }

    /// At the object's first activation, inside the instantiate or set-active call; also when not enabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, later than WhenCreated and before the first update.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after WhenCreated. When the application itself ends, no hook runs; only destructors do.
    virtual void WhenDestroyed() {}
    /// This object, or one above it, got another parent. Also while inactive.
    virtual void WhenParentChanged() {}
    /// A child was added, removed or moved. Also while inactive.
    virtual void WhenChildrenChanged() {}

    virtual void WhenPaused(bool /*isPaused*/) {}
    virtual void WhenFocusChanged(bool /*hasFocus*/) {}
    virtual void WhenQuitting() {}

private:
    friend class FrameLoop;
    friend class SceneObject;
    friend class ObjectBuilder;

    enum Step : uint8_t { StartStep = 1, FixedStep = 2, UpdateStep = 4, LateStep = 8 };

    // Override these freely. They are private because these defaults take the component off the loop's lists.
    virtual void FixedUpdate() { _wantedSteps &= ~FixedStep; }
    virtual void Update() { _wantedSteps &= ~UpdateStep; }
    virtual void LateUpdate() { _wantedSteps &= ~LateStep; }

    void RefreshHooks();
    void RunDestroyHooks();
    void DestroyNow();

    SceneObject* _sceneObject = nullptr;
    uint8_t _wantedSteps = StartStep | FixedStep | UpdateStep | LateStep;
    uint8_t _listedSteps = 0;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hasRoutines = false;
    mutable std::uint8_t _drawnKind = 0;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (_enabled))
};

} // namespace engine
