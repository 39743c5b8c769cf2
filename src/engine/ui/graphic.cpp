/*
 * Tests a point against the rectangle less its padding, so negative padding widens the touch area.
 */
#include "engine/ui/graphic.h"

namespace engine {

bool Graphic::HitTest(Vector2 local) const {
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 low(_raycastPadding.x, _raycastPadding.y), high(_raycastPadding.z, _raycastPadding.w);
    return Rect::FromCorners(rect.Min() + low, rect.Max() - high).Contains(local);
}

} // namespace engine
