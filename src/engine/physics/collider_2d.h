// Flat shapes on scene objects, and the query for what lies under a point. Nothing collides with them.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Moves, turns and scales with its object. Only an active and enabled one is found.
class Collider2D : public Component {
public:
    /// The shape's centre in the object's own space.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    /// The edge counts as inside.
    bool Contains(Vector2 worldPoint) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    virtual bool ShapeContains(Vector2 fromCenter) const = 0;

    Vector2 _offset;

    BOOST_DESCRIBE_CLASS(Collider2D, (Component), (), (), (_offset))
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

private:
    bool ShapeContains(Vector2 fromCenter) const override;

    Vector2 _size{1, 1};

    BOOST_DESCRIBE_CLASS(BoxCollider2D, (Collider2D), (), (), (_size))
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    bool ShapeContains(Vector2 fromCenter) const override;

    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(CircleCollider2D, (Collider2D), (), (), (_radius))
};

/// The collider under a world point, or empty. Of several, the one with the lowest z; then the first enabled.
Ref<Collider2D> ColliderAtPoint(Vector2 worldPoint, Layer layers = Layer::All);

} // namespace engine
