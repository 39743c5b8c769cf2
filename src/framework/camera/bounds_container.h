#pragma once

#include "framework/utils/vector_utills.h"

namespace framework {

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

} // namespace framework
