// Settings that a server may overrule.
#pragma once

#include "framework/remote/remote_manager.h"
#include "framework/save/save_forms.h"
#include "framework/settings/settings_assets.h"

namespace framework {

/// T is a record whose JSON has its fields' names.
template <class T>
class RemoteSettingsBase : public Asset {
public:
    const std::string& Uri() const { return _uri->Link(); }
    const T& DefaultValue() const { return _defaultValue.Value(); }

    /// Logs the document that a server would send for the default.
    void DefaultToJSON() const {
        SaveForms::Writer out;
        SaveForms::Write(out, DefaultValue());
        LogInfo("{}", out.Result());
    }

private:
    Required<UrlConfig> _uri;
    MultiPlatformInfo<T> _defaultValue;

    BOOST_DESCRIBE_CLASS(RemoteSettingsBase, (Asset), (), (), (_uri, _defaultValue))
};

struct GeoDataInfo {
    std::string country;

    std::string ToString() const { return "Country: " + country; }

    BOOST_DESCRIBE_CLASS(GeoDataInfo, (), (country), (), ())
};

class LocationRemoteSettings : public RemoteSettingsBase<GeoDataInfo> {
    BOOST_DESCRIBE_CLASS(LocationRemoteSettings, (RemoteSettingsBase<GeoDataInfo>), (), (), ())
};

namespace RemoteUtils {

/// Calls back once: with the server's value, or with the default when there is none that reads.
template <class T>
void GetRemoteInfo(const RemoteSettingsBase<T>& settings, std::type_identity_t<Callback<T>> callback) {
    auto convert = [fallback = settings.DefaultValue()](const std::string& text) {
        try {
            return SaveForms::Convert<T>(Json::Parse(text));
        } catch (const JsonError&) {
            return fallback;
        }
    };
    RemoteManager::Instance()->GetRemoteInfo(settings.Uri(), [=](const std::string& text) { callback(convert(text)); });
}

} // namespace RemoteUtils

} // namespace framework
