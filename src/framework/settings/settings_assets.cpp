/*
 * Opens configured links, picks the device's quality class by its memory and puts that class into
 * the render settings.
 */
#include "framework/settings/settings_assets.h"

#include "engine/platform/device.h"
#include "engine/render/render_settings.h"

namespace framework {

void UrlConfig::OpenLink() const {
    if (!Link().empty())
        Service<Device>().OpenUrl(Link());
}

const DeviceSpecificInfo& DeviceSpecificSettingsStorage::CurrentDeviceSpecific() {
    return _qualityIndex < 0 ? CalculateQuality() : QualityInfos.at(_qualityIndex);
}

const DeviceSpecificInfo& DeviceSpecificSettingsStorage::CalculateQuality() {
    const auto memory = static_cast<float>(Service<Device>().SystemMemoryMegabytes());
    _qualityIndex = 0;
    // A limit is exclusive, and the last class takes all that is left: with limits 2000 and 4000,
    // a device with 2000 gets index 1, and so does one with 8000.
    while (_qualityIndex + 1 < std::ssize(QualityInfos) && memory >= QualityInfos[_qualityIndex].MaxSystemMemory)
        ++_qualityIndex;
    return QualityInfos.at(_qualityIndex);
}

void DeviceSpecificSettingsStorage::Validate() const {
    if (QualityInfos.empty() || !std::ranges::is_sorted(QualityInfos, {}, &DeviceSpecificInfo::MaxSystemMemory))
        throw ContentError("there must be device classes, by rising memory");
}

void QualityUtility::ApplyQuality(DeviceSpecificSettingsStorage& storage) {
    // This must come before QualityIndex is read, since it may be the call that sets the index.
    const DeviceSpecificInfo& info = storage.CurrentDeviceSpecific();
    ApplyQuality(info, storage.QualityIndex());
}

void QualityUtility::ApplyQuality(const DeviceSpecificInfo& info, int index) {
    RenderSettings& settings = Service<RenderSettings>();
    settings.qualityLevel = index;
    // Without a pipeline the current one stays.
    if (info.PipelineAsset)
        settings.pipeline = info.PipelineAsset;
}

} // namespace framework
