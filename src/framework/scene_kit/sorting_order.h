#pragma once

#include "framework/scene_kit/layer_utills.h"

namespace framework {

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

} // namespace framework
