// What a tutorial puts over the UI: a shade with one hole in it, and a hint at the hole.
#pragma once

#include "engine/ui/image.h"
#include "framework/ui/screens/popup_base.h"
#include "framework/ui/tutorial/common_tutorial_config.h"

namespace framework {

class AttachedGameObject;
class SwitchableUiElementBase;

class ICommonTutorialShowInfo {
public:
    virtual ~ICommonTutorialShowInfo() = default;
    virtual Ref<CommonTutorialConfig> TutorialConfig() const = 0;
};

class CommonTutorialShowInfo : public ScreenBaseShowInfo, public ICommonTutorialShowInfo {
public:
    Ref<CommonTutorialConfig> TutorialConfig() const override { return _tutorialConfig; }
    void SetTutorialConfig(Ref<CommonTutorialConfig> config) { _tutorialConfig = std::move(config); }

private:
    Ref<CommonTutorialConfig> _tutorialConfig;
};

/// The root of a hint.
class CommonTutorialUiElement : public UiComponent {
public:
    RectTransform& Rect() const { return GetRectTransform(); }
    /// Starts its sequence, if it has one.
    void Initialize();
    void Dispose();

protected:
    void WhenCreated() override;

private:
    Ref<DynamicUiElementsSequence> _sequence;

    BOOST_DESCRIBE_CLASS(CommonTutorialUiElement, (UiComponent), (), (), (_sequence))
};

/// Is drawn outside the mask above it, and lets touches through the hole.
class InvertedMaskImage : public Image {
public:
    bool InvertsMask() const override { return true; }
    bool HitTest(Vector2 local) const override;

private:
    Ref<RectTransform> _maskTransform;

    BOOST_DESCRIBE_CLASS(InvertedMaskImage, (Image), (), (), (_maskTransform))
};

class CommonTutorialMaskPopup : public PopupBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void SwitchVisibility(bool isActive) override;

    /// Moves the hint and the mask to a step.
    void ApplyInfo(const CommonTutorialUiInfo& uiInfo);
    void SwitchMask(bool hasMask);
    /// Puts the hole where the hint is.
    void RefreshMaskPosition();
    void SetSibling(CommonTutorialSiblingType siblingType, int siblingIndex);

    const Ref<Canvas>& GetCanvas() const { return ScreenCanvas(); }
    const Ref<Image>& MaskImage() const { return _maskImage; }
    const CommonTutorialUiInfo& DefaultUiInfo() const { return _defaultUiInfo; }

protected:
    void Hide() override;

private:
    void RemoveHint();

    /// The hint's parent.
    Required<SceneObject> _root;
    /// The hole.
    Required<Image> _maskImage;
    /// Holds the shade, which is a child of the hole, in its place.
    Required<AttachedGameObject> _backgroundAttacher;
    Required<SwitchableUiElementBase> _maskSwitcher;
    bool _hasMaskDefaultUiInfo = true;
    CommonTutorialSiblingType _siblingTypeDefaultUiInfo = CommonTutorialSiblingType::Last;

    CommonTutorialUiInfo _defaultUiInfo;
    Ref<CommonTutorialUiElement> _tutorialUiElement, _prefab;

    BOOST_DESCRIBE_CLASS(CommonTutorialMaskPopup, (PopupBase), (), (),
                         (_root, _maskImage, _backgroundAttacher, _maskSwitcher, _hasMaskDefaultUiInfo,
                          _siblingTypeDefaultUiInfo))
};

} // namespace framework
