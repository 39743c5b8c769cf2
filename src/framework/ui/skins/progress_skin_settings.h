// The settings and show data of the skins that a percentage bar earns: how much a step adds, the text of the bar, the
// placements of its videos, and per skin type the title and picture shown beside it.
#pragma once

#include "engine/render/sprite.h"
#include "framework/economy/skins/skin_interfaces.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/image_universal.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/values/custom_terms_asset.h"

namespace framework {

class ProgressSkinSettings : public Asset {
public:
    int ProgressForAdd = 20;
    /// {0} is the progress value.
    std::string ProgressTextFormat = "{0}%";
    std::string AddProgressAdPlacement = "add_skin_progress_screen";
    std::string AddSkinAdPlacement = "add_skin_screen";

    BOOST_DESCRIBE_CLASS(ProgressSkinSettings, (Asset),
                         (ProgressForAdd, ProgressTextFormat, AddProgressAdPlacement, AddSkinAdPlacement), (), ())
};

/// Settings for players who have opened up to `NumberScreenSkinSettings` skin screens.
struct CurrentSkinScreenSettings {
    int NumberScreenSkinSettings = 0;
    Required<ProgressSkinSettings> SkinSettings;

    /// The first entry whose threshold reaches the saved count of opened skin screens, else the last.
    static const CurrentSkinScreenSettings& Choose(const std::vector<CurrentSkinScreenSettings>& settings);
    /// A list that the bars read at every step must not be empty.
    static void Validate(const std::vector<CurrentSkinScreenSettings>& settings);

    BOOST_DESCRIBE_CLASS(CurrentSkinScreenSettings, (), (NumberScreenSkinSettings, SkinSettings), (), ())
};

/// The title, picture and switchable of one skin type.
struct ProgressSkinInfo {
    std::string Type;
    /// A term.
    std::string Text;
    CustomTermsAsset<Sprite> IllustrationSprite;
    Ref<SwitchableUiElementBase> Switchable;

    /// Shows this entry's title and picture when the type is its own, and switches its element on only then.
    void ApplyData(const std::string& type, const Ref<TextUniversal>& text, const Ref<ImageUniversal>& image) const;
    void SwitchActivity(bool isActive) const;

    BOOST_DESCRIBE_CLASS(ProgressSkinInfo, (), (Type, Text, IllustrationSprite, Switchable), (), ())
};

/// A show info that names the skin to fill.
class IUiProgressSkinInfo {
public:
    virtual ~IUiProgressSkinInfo() = default;
    virtual Ref<ISkinReward> Reward() const = 0;
    virtual void SetReward(Ref<ISkinReward> reward) = 0;
};

struct CommonProgressSkinScreenInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {
    Ref<ISkinReward> SkinReward;
    Action CompleteCallback, CollectCallback, SkipCallback;

    Ref<ISkinReward> Reward() const override { return SkinReward; }
    void SetReward(Ref<ISkinReward> reward) override { SkinReward = std::move(reward); }
};

/// A percent requirement of 0 or less counts as met, rather than dividing by it.
inline float ProgressFill(int progress, int target) {
    return target <= 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(target);
}

} // namespace framework
