// Components and records that do one small thing.
#pragma once

#include "engine/ui/image.h"
#include "framework/camera/camera_controller.h"
#include "framework/scene_kit/layer_utills.h"

namespace framework {

class DontDestroyGameObject : public Component {
    void WhenCreated() override { GetSceneObject().KeepAcrossScenes(); }

    BOOST_DESCRIBE_CLASS(DontDestroyGameObject, (Component), (), (), ())
};

class AutoDestroyGameObject : public Component {
    void WhenStarted() override { GetSceneObject().Destroy(_destroyTime); }

    float _destroyTime = 0;

    BOOST_DESCRIBE_CLASS(AutoDestroyGameObject, (Component), (), (), (_destroyTime))
};

class NotifyMeWhenDisabledScript : public Component {
public:
    /// Each subscription serves once.
    Event<Ref<NotifyMeWhenDisabledScript>> OnDisableEvent;

private:
    void WhenDisabled() override {
        OnDisableEvent.Raise(this);
        OnDisableEvent.Clear();
    }

    BOOST_DESCRIBE_CLASS(NotifyMeWhenDisabledScript, (Component), (), (), ())
};

/// Gives the drawables on its object a sorting, and lifts the object by a hair for each step of the order.
class SortingOrder : public Component {
    void WhenCreated() override {
        for (const Ref<Drawable>& drawable : GetSceneObject().GetComponents<Drawable>()) {
            drawable->SetSortingLayer(_sortingRenderName);
            drawable->SetSortingOrder(_sortingRender);
        }
        if (_shouldChangeTransform)
            GetSceneObject().SetLocalPosition(GetSceneObject().LocalPosition() +
                                              Vector3(0, _sortingRender * 0.001f, 0));
    }

    int _sortingRender = 0;
    SortingLayer _sortingRenderName = SortingLayer::Default;
    bool _shouldChangeTransform = true;

    BOOST_DESCRIBE_CLASS(SortingOrder, (Component), (), (),
                         (_sortingRender, _sortingRenderName, _shouldChangeTransform))
};

/// A box about its object. The world box is taken when the local one is set, and does not follow the object.
class BoundsContainer : public Component {
public:
    VectorAxis Axis() const { return _axis; }
    const Bounds& LocalBounds() const { return _bounds; }
    const Bounds& GetBounds() const { return _resultBounds; }
    void SetLocalBounds(Bounds bounds) {
        _bounds = bounds;
        _resultBounds = {bounds.center + Position(), bounds.size};
    }

private:
    void WhenCreated() override { SetLocalBounds(_bounds); }

    VectorAxis _axis = VectorAxis::None;
    Bounds _bounds, _resultBounds;

    BOOST_DESCRIBE_CLASS(BoundsContainer, (Component), (), (), (_axis, _bounds))
};

/// Sizes an orthographic camera so that the longer of a box's x and z sides spans the screen's width.
class CameraResolutionFitter : public Component {
public:
    void Fit() const {
        const Vector3 size = _boundsContainer->GetBounds().size;
        Camera& camera = *_cameraController->CurrentCamera();
        camera.SetOrthographicSize(std::max(size.x, size.z) / camera.Aspect() / 2);
    }

private:
    Required<CameraController> _cameraController;
    Required<BoundsContainer> _boundsContainer;

    BOOST_DESCRIBE_CLASS(CameraResolutionFitter, (Component), (), (), (_cameraController, _boundsContainer))
};

/// Only holds references, so that what it lists is loaded with it.
class BuildObjectsLinker : public Asset {
    std::vector<Ref<Object>> _linked;

    BOOST_DESCRIBE_CLASS(BuildObjectsLinker, (Asset), (), (), (_linked))
};

/// Restores one authored value.
class ResetableElementBase : public Object {
public:
    virtual void Reset() = 0;
};

class ColorResetableElement : public ResetableElementBase {
protected:
    Color _color;

    BOOST_DESCRIBE_CLASS(ColorResetableElement, (), (), (_color), ())
};

class ImageColorResetableElement : public ColorResetableElement {
public:
    void Reset() override { _image->SetColor(_color); }

private:
    Required<Image> _image;

    BOOST_DESCRIBE_CLASS(ImageColorResetableElement, (ColorResetableElement), (), (), (_image))
};

class ScaleResetableElement : public ResetableElementBase {
public:
    void Reset() override { _transform->SetLocalScale(_scale); }

private:
    Vector3 _scale{1};
    Required<SceneObject> _transform;

    BOOST_DESCRIBE_CLASS(ScaleResetableElement, (), (), (), (_scale, _transform))
};

} // namespace framework
