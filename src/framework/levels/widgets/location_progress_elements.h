// What a location's progress strip is made of: a mark for each level, and a picture at either end.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/levels/common_location_info.h"
#include "framework/levels/widgets/level_number_ui_elements.h"

namespace framework {

// The strip's controller holds its marks through this type and calls Initialize on each one it
// uses at every show. The default ignores the level.
class CommonLocationProgressUiElementBase : public Component {
public:
    // Levels before the current index are Completed, and those past it are Disabled.
    enum class ProgressType { Current, Completed, Disabled };
    BOOST_DESCRIBE_NESTED_ENUM(ProgressType, Current, Completed, Disabled)

    /// `index` is the level's place in its location.
    virtual void Initialize(const CommonLevelInfo& /*levelInfo*/, int /*index*/) {}

    BOOST_DESCRIBE_CLASS(CommonLocationProgressUiElementBase, (Component), (), (), ())
};

/// Looks as the level's type and the player's progress say.
class CommonLocationProgressUiElement : public CommonLocationProgressUiElementBase {
public:
    // What a mark takes from the type of its level. LevelType must equal the level info's Type
    // exactly, and the first match counts.
    struct ElementLevelInfo {
        std::string LevelType;
        // Null hides the level image's root.
        Ref<Sprite> LevelImageSprite;
        float AdditionalHeight = 0;

        BOOST_DESCRIBE_CLASS(ElementLevelInfo, (), (LevelType, LevelImageSprite, AdditionalHeight), (), ())
    };

    // What a mark takes from the player's progress. The first record of a state is used; a later
    // one for the same state only has its objects switched off.
    struct ElementProgressInfo {
        // The type is written with its class because the field has the enum's own name, and a name
        // must not change its meaning within a class.
        CommonLocationProgressUiElementBase::ProgressType ProgressType{};
        Color ImageColor;
        Ref<Sprite> Image;
        // On while this record is the chosen one. Otherwise off, unless the chosen record lists
        // the same object.
        std::vector<Required<SceneObject>> EnabledObjects;
        // AdditionalHeight is summed with the level record's, while AncoredHeightOffset replaces
        // the main image's anchored y outright.
        float AdditionalHeight = 0, AncoredHeightOffset = 0;

        BOOST_DESCRIBE_CLASS(ElementProgressInfo, (),
                             (ProgressType, ImageColor, Image, EnabledObjects, AdditionalHeight, AncoredHeightOffset),
                             (), ())
    };

    // Can be called again on the same mark, as the strip does when it reuses one for another
    // level.
    void Initialize(const CommonLevelInfo& levelInfo, int index) override;

private:
    std::vector<ElementLevelInfo> _elementLevelInfos;
    std::vector<ElementProgressInfo> _elementProgressInfos;
    Required<SceneObject> _levelImageRoot;
    Required<Image> _levelImage, _mainImage;
    /// Plays only for the current level.
    Ref<Animator> _mainImageAnimator;

    BOOST_DESCRIBE_CLASS(CommonLocationProgressUiElement, (CommonLocationProgressUiElementBase), (), (),
                         (_elementLevelInfos, _elementProgressInfos, _levelImageRoot, _levelImage, _mainImage,
                          _mainImageAnimator))
};

// A picture at one end of the strip. The controller initializes it at each show and reads GetRect
// a frame later to fit the background between the two ends.
class CommonLocationUiSideElement : public Component {
public:
    virtual void Initialize(const CommonLocationInfo& /*info*/) {}
    // With no rect set, the object's own is looked up at each call.
    RectTransform& GetRect() const { return _rect ? *_rect : RectTransform::Require(GetSceneObject()); }

private:
    /// By default, its own.
    Ref<RectTransform> _rect;

    BOOST_DESCRIBE_CLASS(CommonLocationUiSideElement, (Component), (), (), (_rect))
};

class CommonLocationImageUiElement : public CommonLocationUiSideElement {
public:
    void Initialize(const CommonLocationInfo& info) override { _locationImage->SetSprite(info.LocationSprite); }

private:
    Required<Image> _locationImage;

    BOOST_DESCRIBE_CLASS(CommonLocationImageUiElement, (CommonLocationUiSideElement), (), (), (_locationImage))
};

// Puts a level number at the end of the strip in place of the location's picture.
class CommonLocationUiSideLevelNumber : public CommonLocationUiSideElement {
public:
    // The number element finds its own index, so the location is not needed.
    void Initialize(const CommonLocationInfo&) override { _uiLevelNumber->Show(); }

private:
    Required<LevelNumberUiElementBase> _uiLevelNumber;

    BOOST_DESCRIBE_CLASS(CommonLocationUiSideLevelNumber, (CommonLocationUiSideElement), (), (), (_uiLevelNumber))
};

} // namespace framework
