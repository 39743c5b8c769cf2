/*
 * Declares a panel that keeps one open flag and brings its buttons, mask and raycasts into line
 * with it. The screen calls drive that flag: Create() applies the default, Show() applies the
 * present value again, and Hide() closes the panel. A panel shown again after Hide() is thus
 * closed, whatever its default.
 */
#pragma once

#include "framework/ui/widgets/switchable_elements.h"

namespace framework {

/// A fold-out panel of music, sound, vibration and restore buttons, which scale in one after another.
class AnimatedSettingsComponent : public Component, public IScreenComponent {
public:
    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool isOpen);
    void SwitchSettingsAvailability() { SetOpen(!_isOpen); }
    /// Shows the present state.
    void SwitchOpening(bool isAnimated = true);

    // Later calls do nothing, so the default is applied once.
    void Create() override;
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Show() override { SetOpen(_isOpen); }
    void Hide() override { SetOpen(false); }

private:
    Routine Fold();
    void StopFolding();
    void SetButtonsScale(float scale) const;

    Required<SceneObject> _buttonsRoot;
    /// They fold the panel out and in.
    std::vector<Required<SwitchableUiImage>> _settingsButtons;
    Required<SwitchableUiImage> _trackButton, _sfxButton, _tapticButton;
    // Optional, unlike the other buttons.
    Ref<SwitchableUiImage> _restoreButton;
    std::vector<Required<SwitchableUiImage>> _animatedShowButtons;
    Required<Image> _backgroundMask, _background;
    float _scalingDuration = 0, _delayBetweenShowButtons = 0;
    bool _isDefaultOpen = false;
    Curve _openCurve;

    // _isCreated also decides whether SetOpen() animates.
    bool _isOpen = false, _isCreated = false;
    // The staggered routine, and the delayed switching off of _buttonsRoot.
    RoutineHandle _folding, _pendingHide;
    std::vector<Tween> _tweens;

    BOOST_DESCRIBE_CLASS(AnimatedSettingsComponent, (Component), (), (),
                         (_buttonsRoot, _settingsButtons, _trackButton, _sfxButton, _tapticButton, _restoreButton,
                          _animatedShowButtons, _backgroundMask, _background, _scalingDuration,
                          _delayBetweenShowButtons, _isDefaultOpen, _openCurve))
};

} // namespace framework
