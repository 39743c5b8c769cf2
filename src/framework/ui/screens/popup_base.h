#pragma once

#include "engine/ui/controls.h"
#include "framework/ui/screens/canvas_visual_base.h"

namespace framework {

/// A visual that is stacked above the current screen, and closed by its close buttons.
class PopupBase : public CanvasVisualBase {
public:
    void Show() override;
    void ClosePopup();

    /// Whether it makes the UI one level deeper, and counts when popups are ordered.
    bool ShouldChangeNesting() const { return _shouldChangeNesting; }

protected:
    void Hide() override;
    virtual void CloseButtonClicked() { ClosePopup(); }

private:
    void ReleaseCloseButtons();

    std::vector<Required<Button>> _closeButtons;
    bool _shouldChangeNesting = true;

    BOOST_DESCRIBE_CLASS(PopupBase, (CanvasVisualBase), (), (), (_closeButtons, _shouldChangeNesting))
};

/// Swallows every touch while input is blocked.
class UiBlocker : public PopupBase {
    BOOST_DESCRIBE_CLASS(UiBlocker, (PopupBase), (), (), ())
};

class CommonNoNetworkPopup : public PopupBase {
    BOOST_DESCRIBE_CLASS(CommonNoNetworkPopup, (PopupBase), (), (), ())
};

} // namespace framework
