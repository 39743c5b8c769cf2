// What an analytics back-end is, the records that it is handed, and the asset that makes it.
#pragma once

#include "engine/platform/analytics_services.h"
#include "framework/framework.h"

namespace framework {

/// The kinds of back-end, as a mask of those that an event is for.
enum class AnalyticsType : int32_t {
    None = 0,
    Editor = 1,
    Appmetrica = 2,
    Firebase = 4,
    Appsflyer = 8,
    Facebook = 16,
    CustomEvents = Appmetrica | Appsflyer,
    All = -1
};
BOOST_DESCRIBE_ENUM(AnalyticsType, None, Editor, Appmetrica, Firebase, Appsflyer, Facebook, CustomEvents, All)
void EnableFlags(AnalyticsType);

struct AnalyticsPurchaseInfo {
    std::string InappType;
    std::string Currency;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string ProductId;
    std::string TransactionId;
    std::string Payload;
    std::string Data;
    double Quantity = 0;

    /// For the log, so it hides the payload, which is the proof of purchase.
    std::string ToString() const;
};

enum class AdMediationNetworkType { None, ApplovinMax };
BOOST_DESCRIBE_ENUM(AdMediationNetworkType, None, ApplovinMax)

struct AnalyticsAdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0;
    std::string Location;
    std::string Placement;
    AdMediationNetworkType MediationNetworkType = AdMediationNetworkType::None;

    std::string ToString() const;
};

class AnalyticsSettingsBase;

/// A back-end. It ignores whatever it does not override, and must not send an event from inside a send.
class IAnalyticsImplementation {
public:
    virtual ~IAnalyticsImplementation() = default;

    virtual AnalyticsType Type() const = 0;
    const Ref<AnalyticsSettingsBase>& Settings() const { return _settings; }
    void SetSettings(Ref<AnalyticsSettingsBase> settings) { _settings = std::move(settings); }

    virtual void Initialize() {}
    virtual void SendEvent(const std::string& /*name*/) {}
    virtual void SendEvent(const std::string& /*name*/, const AnalyticsParameters&) {}
    virtual void ForceSendAll() {}
    virtual void SendPurchase(const AnalyticsPurchaseInfo&) {}
    virtual void SendAdRevenue(const AnalyticsAdRevenueInfo&) {}

protected:
    /// Empty, with an error in the log, when the settings are of another class.
    template <class T>
    Ref<T> SettingsAs() const {
        const Ref<T> settings = _settings.As<T>();
        if (!settings)
            LogError("{} is not {}", _settings.As<Asset>()->Name(), TypeName<T>());
        return settings;
    }

private:
    Ref<AnalyticsSettingsBase> _settings;
};

/// The settings of one back-end, which it owns.
class AnalyticsSettingsBase : public Asset {
public:
    IAnalyticsImplementation& Implementation();

private:
    virtual std::unique_ptr<IAnalyticsImplementation> NewImplementation() const = 0;

    std::unique_ptr<IAnalyticsImplementation> _implementation;

    BOOST_DESCRIBE_CLASS(AnalyticsSettingsBase, (Asset), (), (), ())
};

} // namespace framework
