/*
 * Finds the configured link for a social network and opens it. Initialize fetches the config;
 * before that, OpenUrl finds no link and only logs a warning.
 */
#include "framework/services/social/social_manager.h"

#include "framework/settings/config_registry.h"

namespace framework {

Ref<UrlConfig> SocialConfig::GetUrl(SocialUrlType type) const {
    const auto found = std::ranges::find(SocialUrls, type, &SocialUrlElement::UrlType);
    return found != SocialUrls.end() ? Ref<UrlConfig>(found->UrlConfig) : Ref<UrlConfig>();
}

void SocialManager::Initialize() {
    _config = GetConfig<SocialConfig>();
}

void SocialManager::OpenUrl(SocialUrlType type) {
    const Ref<UrlConfig> url = _config ? _config->GetUrl(type) : Ref<UrlConfig>();
    if (!url)
        return LogWarning("{}there is no link for {}", DebugTag, EnumName(type));
    url->OpenLink();
}

} // namespace framework
