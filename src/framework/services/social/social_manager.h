// The game's pages on social networks, opened from a button.
#pragma once

#include "framework/runtime/singleton.h"
#include "framework/settings/settings_assets.h"

namespace framework {

enum class SocialUrlType { None = 0, Facebook = 1, Instagram = 2, Twitter = 3 };
BOOST_DESCRIBE_ENUM(SocialUrlType, None, Facebook, Instagram, Twitter)

struct SocialUrlElement {
    SocialUrlType UrlType() const { return _urlType; }

    Required<framework::UrlConfig> UrlConfig;

private:
    SocialUrlType _urlType = SocialUrlType::None;

    BOOST_DESCRIBE_CLASS(SocialUrlElement, (), (UrlConfig), (), (_urlType))
};

class SocialConfig : public Asset {
public:
    std::vector<SocialUrlElement> SocialUrls;

    /// The link of the first entry of that kind; empty when there is none.
    Ref<UrlConfig> GetUrl(SocialUrlType type) const;

    BOOST_DESCRIBE_CLASS(SocialConfig, (Asset), (SocialUrls), (), ())
};

class SocialManager : public Singleton<SocialManager> {
public:
    static constexpr const char* DebugTag = "SocialManager: ";

    void Initialize() override;

    /// An empty link opens nothing; a kind that has no entry is warned about.
    void OpenUrl(SocialUrlType type);

private:
    Ref<SocialConfig> _config;
};

} // namespace framework
