/*
 * Picks the bar settings that fit the saved count of opened skin screens, and shows the title,
 * picture and element that belong to a skin type.
 */
#include "framework/ui/skins/progress_skin_settings.h"

#include "framework/state/statistics_data.h"
#include "framework/ui/widgets/image_universal.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

const CurrentSkinScreenSettings&
CurrentSkinScreenSettings::Choose(const std::vector<CurrentSkinScreenSettings>& settings) {
    const int opened = *CommonStatisticsManagerData::OpenedGettingSkinsScreenCount;
    // Order matters, as the first match wins: with thresholds 2, 5 and 9, a count of 3 takes the
    // entry of 5, and a count of 12 falls through to the last.
    for (const CurrentSkinScreenSettings& entry : settings)
        if (entry.NumberScreenSkinSettings >= opened)
            return entry;
    return settings.back();
}

void CurrentSkinScreenSettings::Validate(const std::vector<CurrentSkinScreenSettings>& settings) {
    if (settings.empty())
        throw ContentError("infoSkinScreenSettings needs at least one entry");
}

void ProgressSkinInfo::ApplyData(const std::string& type, const Ref<TextUniversal>& text,
                                 const Ref<ImageUniversal>& image) const {
    // An entry without a type changes nothing, not even its own switchable.
    if (Type.empty())
        return;
    const bool isMatch = type == Type;
    if (isMatch && text)
        text->SetText(Text);
    if (isMatch && image)
        image->SetAsset(IllustrationSprite);
    SwitchActivity(isMatch);
}

void ProgressSkinInfo::SwitchActivity(bool isActive) const {
    if (Switchable)
        Switchable->SwitchActivity(isActive);
}

} // namespace framework
