// Records that each put one authored value back.
#pragma once

#include "engine/ui/image.h"
#include "framework/framework.h"

namespace framework {

/// Restores one authored value.
class ResetableElementBase : public Object {
public:
    // Puts the stored value back on its target; calling it repeatedly gives the same result.
    virtual void Reset() = 0;
};

// Holds the colour but leaves Reset pure, so it stays abstract and a subclass decides what gets
// coloured.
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

    // The base is listed so that `_color`, which is described there, can be reached from this
    // type's description.
    BOOST_DESCRIBE_CLASS(ImageColorResetableElement, (ColorResetableElement), (), (), (_image))
};

class ScaleResetableElement : public ResetableElementBase {
public:
    void Reset() override { _transform->SetLocalScale(_scale); }

private:
    // Sets all three axes to 1, so an element with no authored scale resets to unit size.
    Vector3 _scale{1};
    Required<SceneObject> _transform;

    BOOST_DESCRIBE_CLASS(ScaleResetableElement, (), (), (), (_scale, _transform))
};

} // namespace framework
