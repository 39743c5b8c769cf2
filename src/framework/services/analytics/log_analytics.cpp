/*
 * Writes events, purchases and ad revenue to the log instead of sending them anywhere. Colour tags
 * around the names and parameters make them stand out in a console that understands such tags.
 */
#include "framework/services/analytics/log_analytics.h"

#include "engine/core/text_format.h"

namespace framework {

void EditorAnalyticsImplementation::SendEvent(const std::string& name) {
    LogInfo("Send event <color=red>{}</color>", name);
}

void EditorAnalyticsImplementation::SendEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string lines;
    for (const auto& [key, value] : parameters) {
        // A value may hold one of several types; the visitor picks the ToText that fits the held
        // one. The entry {"stars", 5} thus gives the line "stars : 5".
        const std::string text = std::visit([](const auto& held) { return ToText(held); }, value);
        lines += fmt::format("<color=cyan>{} : {}</color>\n", key, text);
    }
    LogInfo("Send event <color=red>{}</color>\n{}", name, lines);
}

void EditorAnalyticsImplementation::SendPurchase(const AnalyticsPurchaseInfo& info) {
    LogInfo("Send <color=red>purchase</color>\n{}", info.ToString());
}

void EditorAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    LogInfo("Send <color=red>AdRevenue</color>\n{}", info.ToString());
}

std::unique_ptr<IAnalyticsImplementation> EditorAnalyticsSettings::NewImplementation() const {
    return std::make_unique<EditorAnalyticsImplementation>();
}

} // namespace framework
