/*
 * Formats purchase and ad revenue records as coloured log text, and makes the back-end of a
 * settings asset on first use. Both ToString methods pass name and value pairs to DescribeFields,
 * which sets the layout.
 */
#include "framework/services/analytics/analytics_implementation.h"

#include "engine/core/text_format.h"

namespace framework {

namespace {

std::string DescribeFields(std::initializer_list<std::pair<const char*, FormatArg>> fields) {
    std::string text;
    // The line break goes before a field, and only when text is already there, so the result
    // neither starts nor ends with one.
    for (const auto& [name, value] : fields)
        text += FormatText("{0}<color=cyan>{1}: {2}</color>", text.empty() ? "" : "\n", name, value);
    return text;
}

} // namespace

// An empty payload stays empty and any other becomes a marker, so the log shows whether there was
// one.
std::string AnalyticsPurchaseInfo::ToString() const {
    return DescribeFields({{"ProductId", ProductId},
                           {"InappType", InappType},
                           {"LocalizedPrice", LocalizedPriceString},
                           {"Currency", Currency},
                           {"TransactionId", TransactionId},
                           {"Data", Data},
                           {"Quantity", Quantity},
                           {"Payload", Payload.empty() ? "" : "[hidden]"}});
}

std::string AnalyticsAdRevenueInfo::ToString() const {
    return DescribeFields({{"AdUnitIdentifier", AdUnitIdentifier},
                           {"Currency", Currency},
                           {"NetworkName", NetworkName},
                           {"Value", Value},
                           {"Placement", Placement},
                           {"NetworkType", EnumName(MediationNetworkType)},
                           {"Location", Location}});
}

IAnalyticsImplementation& AnalyticsSettingsBase::Implementation() {
    if (!_implementation) {
        _implementation = NewImplementation();
        // Attached once, before the back-end is first handed out, so that its settings are there
        // for whatever is called next.
        _implementation->SetSettings(this);
    }
    return *_implementation;
}

} // namespace framework
