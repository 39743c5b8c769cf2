#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/draw_marks.h"

namespace engine {

/// Says where in its parent a transform's offset is measured from. UI rectangles are placed so.
class TransformAnchor {
public:
    virtual Vector2 AnchorPoint() const = 0;

protected:
    ~TransformAnchor() = default;
};

/// The pose of a scene object. Without "Local", a name means world space.
class Transform {
public:
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Reads back as it was written.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    /// The same with only the angle about z changed, as a flat figure's animations turn it.
    void SetLocalAngleZ(float degrees);
    Vector3 LocalScale() const { return _scale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the local scales down to here; exact unless a rotation skews it.
    Vector3 Scale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// Turns about z so that the right axis points along `direction`.
    void SetRight(Vector2 direction);
    /// Turns the forward axis towards a point.
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// The local position as measured from the anchor; without one, the local position itself.
    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset);
    TransformAnchor* Anchor() const { return _anchor; }
    void SetAnchor(TransformAnchor* anchor);
    /// Forgets the cached world pose, here and below. An anchor calls it when its point moves.
    void InvalidatePose();

    /// Tells the drawing that what is drawn on this object may have changed (DrawMarks). A world pose that changes
    /// tells it by itself.
    void NoteDrawnChange() const { DrawMarks::Get().Note(_drawNumbering, _drawSlot); }
    /// The same for everything on and below this object, for what governs all of it.
    void NoteDrawnChangeBelow() const { DrawMarks::Get().NoteRange(_drawNumbering, _drawSlot, _drawSlotEnd); }
    /// This object's number in a numbering of DrawMarks, and the end of those of its descendants.
    void SetDrawSlots(std::uint32_t numbering, std::int32_t slot, std::int32_t end) const {
        _drawNumbering = numbering;
        _drawSlot = slot;
        _drawSlotEnd = end;
    }

protected:
    Transform() = default;
    ~Transform() = default;

    virtual const Transform* ParentTransform() const = 0;
    /// Forgets the cached world poses below, which InvalidatePose calls once this one's is forgotten.
    virtual void InvalidateChildPoses() = 0;
    /// Forgets this one's cached world pose, telling the drawing, and whether it was cached: a child's pose is cached
    /// only while its parent's is, so a walk below can stop at the first that is not.
    bool ForgetPose() {
        if (!_isPoseCached)
            return false;
        _isPoseCached = false;
        NoteDrawnChange();
        return true;
    }

private:
    Vector3 _offset;
    Quaternion _rotation;
    Vector3 _scale{1};
    Vector3 _eulerAngles;
    TransformAnchor* _anchor = nullptr;
    mutable Matrix4 _localToWorld;
    mutable bool _isPoseCached = false;
    bool _areAnglesCurrent = true;
    mutable std::uint32_t _drawNumbering = 0;
    mutable std::int32_t _drawSlot = -1, _drawSlotEnd = -1;
};

} // namespace engine
