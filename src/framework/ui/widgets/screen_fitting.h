// Components that adapt an element to the device's screen.
#pragma once

#include "engine/ui/image.h"
#include "framework/runtime/singleton.h"
#include "framework/scene_kit/screen_component.h"

namespace framework {

class AspectRatioAdjustableImplementation : public Object {
public:
    virtual void Apply() {}
};

class ScaleAspectRatioAdjustableImpl : public AspectRatioAdjustableImplementation {
public:
    void Apply() override { _transform->SetLocalScale(_scale); }

private:
    Required<SceneObject> _transform;
    Vector3 _scale{1};

    BOOST_DESCRIBE_CLASS(ScaleAspectRatioAdjustableImpl, (), (), (), (_transform, _scale))
};

/// When created, applies the first settings whose ratio is near the screen's.
class AspectRatioAdjustableUiComponent : public Component {
public:
    struct AspectRatioSettings {
        float Accuracy = 0.1f;
        /// The longer side over the shorter.
        float AspectRatio = 0;
        std::vector<Owned<AspectRatioAdjustableImplementation>> Implementations;

        BOOST_DESCRIBE_CLASS(AspectRatioSettings, (), (Accuracy, AspectRatio, Implementations), (), ())
    };

private:
    void WhenCreated() override;

    std::vector<AspectRatioSettings> _settings;

    BOOST_DESCRIBE_CLASS(AspectRatioAdjustableUiComponent, (Component), (), (), (_settings))
};

class SafeAreaManager : public Singleton<SafeAreaManager> {
public:
    /// In screen pixels, from the bottom-left corner.
    Rect SafeArea() const;
};

/// The part of the screen that an advertising banner takes. The advertising manager keeps it up to date; reached as
/// `Service<BannerArea>()`.
struct BannerArea {
    /// In screen pixels; 0 without a banner.
    float height = 0;
    /// How much of that lies below the free area: all of it for a banner at the bottom.
    float below = 0;
    Event<> OnChanged;
};

enum class ResizeRectType { None = 0, Banner = 1, SafeArea = 2, All = -1 };
BOOST_DESCRIBE_ENUM(ResizeRectType, None, Banner, SafeArea, All)
void EnableFlags(ResizeRectType);

/// Anchors a rectangle inside the safe area and beside the banner.
class AutoResizeRectUiController : public UiComponent {
public:
    void Refresh();

private:
    void WhenCreated() override;

    /// By default its own.
    Ref<RectTransform> _rectTransform;
    ResizeRectType _rectType = ResizeRectType::All;
    bool _isResizeX = true, _isResizeY = true;
    /// Added to the size and to the position of a side that was reduced.
    Vector2 _offsets, _positionOffsets;

    BOOST_DESCRIBE_CLASS(AutoResizeRectUiController, (UiComponent), (), (),
                         (_rectTransform, _rectType, _isResizeX, _isResizeY, _offsets, _positionOffsets))
};

/// Keeps an image in its sprite's proportions, at the width or the height that it has.
class ImageScaler : public UiComponent, public IScreenComponent {
public:
    enum class ScaleType { Width, Height };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleType, Width, Height)

    void Create() override { Refresh(); }
    void Refresh();
    virtual Vector2 DefaultSize() const { return Target().Size(); }

private:
    void WhenCreated() override { GetRectTransform().OnResized.Add(this, &ImageScaler::Refresh); }
    RectTransform& Target() const { return _rectTransform ? *_rectTransform : GetRectTransform(); }

    /// By default, those of its own object.
    Ref<Image> _image;
    Ref<RectTransform> _rectTransform;
    ScaleType _scaleType = ScaleType::Width;
    bool _isResizing = false;

    BOOST_DESCRIBE_CLASS(ImageScaler, (UiComponent), (), (), (_image, _scaleType, _rectTransform))
};

/// Makes its picture just large enough to cover its parent.
class CoverImageScaler : public ImageScaler {
public:
    Vector2 DefaultSize() const override;

private:
    void WhenStarted() override;

    BOOST_DESCRIBE_CLASS(CoverImageScaler, (ImageScaler), (), (), ())
};

class ScreenSizeImageScaler : public ImageScaler {
public:
    Vector2 DefaultSize() const override;

    BOOST_DESCRIBE_CLASS(ScreenSizeImageScaler, (ImageScaler), (), (), ())
};

} // namespace framework
