// A view of the world, looking along its object's forward axis and covering the whole screen. Screen points are pixels
// and viewport points shares of the screen, both from the bottom-left corner; their z is the distance ahead.
#pragma once

#include "engine/scene/component.h"

namespace engine {

struct Ray {
    Vector3 origin, direction;
};

class Camera : public Component {
public:
    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Multiplies the orthographic size, so that fitting a view and zooming it do not disturb each other.
    void SetViewScale(float scale) { _viewScale = scale; }
    /// The height of a perspective view, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// Cameras draw in order of depth, so a higher one is in front.
    int Depth() const { return _depth; }
    void SetDepth(int depth);
    /// The layers of the objects that it sees.
    Layer CullingMask() const { return _cullingMask; }
    void SetCullingMask(Layer mask);
    /// Whether it covers what the cameras before it drew with its background colour.
    bool ClearsBackground() const { return _clearsBackground; }
    void SetClearsBackground(bool clears) { _clearsBackground = clears; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    Vector2Int PixelSize() const;
    /// Width over height.
    float Aspect() const;
    Matrix4 WorldToClip() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    void Validate() const;

private:
    /// Half the width and height of what is seen that far ahead.
    Vector2 HalfExtentAt(float distance) const;

    bool _isOrthographic = true;
    float _orthographicSize = 5;
    float _viewScale = 1;
    float _fieldOfView = 60;
    /// An orthographic camera sees as far behind as ahead, so that in a flat world its z does not matter.
    float _nearClip = 0.3f, _farClip = 1000;
    int _depth = 0;
    Layer _cullingMask = Layer::All;
    bool _clearsBackground = true;
    Color _backgroundColor = Color::Black();

    BOOST_DESCRIBE_CLASS(Camera, (Component), (), (),
                         (_isOrthographic, _orthographicSize, _fieldOfView, _nearClip, _farClip, _depth, _cullingMask,
                          _clearsBackground, _backgroundColor))
};

} // namespace engine
