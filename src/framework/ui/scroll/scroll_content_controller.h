// A snapping list on a scroll view: keeps the item nearest the scroll position focused, scales items by their
// distance, and after a drag glides the view until the focused item sits in the middle.
#pragma once

#include "engine/core/curve.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/scroll/custom_scroll_rect.h"
#include "framework/ui/scroll/scroll_child.h"

namespace framework {

/// A screen component: its screen shows and hides it. The items are the active IScrollChild components below it. The
/// delay before a snap is scaled game time; the glide itself runs on unscaled time.
class ScrollContentController : public Component, public IScreenComponent {
public:
    /// Raised with the new current item.
    Event<Ref<IScrollChild>> EventCurrentIndexChanged;

    int CurrentElementIndex() const { return _currentElementIndex; }
    /// -1 for none. The old item loses the focus, and the new one gets it.
    void SetCurrentElementIndex(int index);
    /// When 0 or more, it replaces the authored index that a full refresh centres.
    int CustomDefaultFocusIndex() const { return _customDefaultFocusIndex; }
    void SetCustomDefaultFocusIndex(int index) { _customDefaultFocusIndex = index; }
    const std::vector<Ref<IScrollChild>>& Children() const { return _children; }

    void Show() override;
    void Hide() override;
    /// Collects the items anew and centres the default one.
    void FullRefresh();
    /// Jumps to the item, if there is one at that index.
    void FocusOnIndex(int index);

private:
    void WhenLoaded() override;
    void RefreshScroll();
    void StartFocus();
    void StopFocus();
    Routine Focus();

    Required<CustomScrollRect> _scroll;
    int _defaultFocusIndex = 0;
    /// Glide lengths per second.
    float _focusSpeed = 1;
    float _delayBeforeFocus = 0;
    /// The glide waits while the view moves faster, in anchored units per second.
    float _maxVelocityForFocus = 200;
    /// The range of horizontal normalised positions in which a drag's end snaps.
    Vector2 _focuserNormalizeBorders{0, 1};
    bool _shouldChangeScale = false;
    /// An item's scale by its world distance from the scroll view.
    Curve _scaleDispersion;

    int _currentElementIndex = -1;
    /// Kept after the snap ends, until the next drag begins or the list hides.
    std::optional<RoutineHandle> _focusCoroutine;
    int _customDefaultFocusIndex = -1;
    std::vector<Ref<IScrollChild>> _children;

    BOOST_DESCRIBE_CLASS(ScrollContentController, (Component), (), (),
                         (_scroll, _defaultFocusIndex, _focusSpeed, _delayBeforeFocus, _maxVelocityForFocus,
                          _focuserNormalizeBorders, _shouldChangeScale, _scaleDispersion))
};

} // namespace framework
