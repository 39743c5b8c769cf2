/*
 * Supplies frame lengths by clock and turns time spans into text such as 01:30:00. Units are
 * listed from largest to smallest, and a format is a set of their flags. TimeToString may first
 * choose the format from the length of the span, then DefaultTimeToString walks the table and
 * writes each chosen unit. The largest chosen unit carries the whole span, and smaller ones show
 * their remainder.
 */
#include "framework/state/time_utils.h"

#include <bit>

#include "engine/core/text_format.h"
#include "framework/state/game_container.h"

namespace framework::TimeUtils {

namespace {

struct Unit {
    TimeSpanType type;
    int64_t ticks;
    int64_t ticksOfLarger;
    std::string (TextsSettings::*name)() const;
};

// The order matters: the search for the largest unit and the written text both follow it. Days
// have no larger unit, so INT64_MAX stands in and the remainder leaves an ordinary span whole.
constexpr std::array<Unit, 4> Units{{
    {TimeSpanType::Days, TimeSpan::TicksPerDay, INT64_MAX, &TextsSettings::DaysTimeNameTranslate},
    {TimeSpanType::Hours, TimeSpan::TicksPerHour, TimeSpan::TicksPerDay, &TextsSettings::HoursTimeNameTranslate},
    {TimeSpanType::Minutes, TimeSpan::TicksPerMinute, TimeSpan::TicksPerHour, &TextsSettings::MinutesTimeNameTranslate},
    {TimeSpanType::Seconds, TimeSpan::TicksPerSecond, TimeSpan::TicksPerMinute,
     &TextsSettings::SecondsTimeNameTranslate},
}};

const Unit* FindUnit(TimeSpanType type) {
    auto unit = std::ranges::find(Units, type, &Unit::type);
    return unit == Units.end() ? nullptr : &*unit;
}

} // namespace

float DeltaTime(TimeUpdateType updateType) {
    return updateType == TimeUpdateType::Default    ? Time::Delta()
           : updateType == TimeUpdateType::Fixed    ? Time::FixedDelta()
           : updateType == TimeUpdateType::Unscaled ? Time::UnscaledDelta()
                                                    : 0;
}

std::string TimeToString(TimeSpan span, TimeVisualizeInfo& info) {
    if (info.IsAutomaticFormat) {
        // The comparison is strict: a span of exactly one hour starts at minutes and, with the
        // default settings, reads 60:00.
        auto top = std::ranges::find_if(Units, [&](const Unit& unit) { return span.Ticks() > unit.ticks; });
        // Spans of a minute or less use the authored minimum instead, so 45 seconds with the
        // default minimum of minutes reads 00:45.
        const bool isShort = top == Units.end() || top->type == TimeSpanType::Seconds;
        info.Format = GetDownFormat(isShort ? info.MinAutomaticFormat : top->type, info.AutomaticFormatTypeCount - 1);
    }
    return DefaultTimeToString(span, info);
}

std::string DefaultTimeToString(TimeSpan span, const TimeVisualizeInfo& info) {
    std::string text;
    for (const Unit& unit : Units) {
        if (!HasFlag(info.Format, unit.type))
            continue;
        // With minutes and seconds chosen, 90 minutes and 5 seconds give 90 and 5, because the
        // hours have no place of their own.
        text += ToText(GetValue(span, unit.type, GetMaxSpanType(info.Format)), info.TimeTextFormat);
        if (info.ShouldAddTimeName)
            text += GetTimeName(unit.type);
        if (unit.type != GetMinSpanType(info.Format))
            text += info.Separator;
    }
    return text;
}

TimeSpanType GetMaxSpanType(TimeSpanType units) {
    // Keeps the highest set bit: hours, minutes and seconds are 7, which gives 4, Hours. None
    // stays None.
    return static_cast<TimeSpanType>(std::bit_floor(static_cast<unsigned>(units)));
}

TimeSpanType GetMinSpanType(TimeSpanType units) {
    // A number and its negative share just the lowest set bit: 6 & -6 is 2, Minutes.
    return units & static_cast<TimeSpanType>(-static_cast<int>(units));
}

TimeSpanType GetDownFormat(TimeSpanType startFormat) {
    const bool hasSmaller = FindUnit(startFormat) && startFormat != TimeSpanType::Seconds;
    // Each unit's flag is twice that of the next smaller one, so halving steps down, 8 to 4.
    // Seconds and combined flags are returned unchanged.
    return hasSmaller ? static_cast<TimeSpanType>(static_cast<int>(startFormat) / 2) : startFormat;
}

TimeSpanType GetDownFormat(TimeSpanType startFormat, int count) {
    const TimeSpanType smaller = GetDownFormat(startFormat);
    // Stops at seconds even if the count is larger: hours with 1 give 4 | 2 = 6.
    return count > 0 && smaller != startFormat ? startFormat | GetDownFormat(smaller, count - 1) : startFormat;
}

std::string GetTimeName(TimeSpanType unit) {
    const Unit* found = FindUnit(unit);
    return found ? (*GameContainer::Instance()->GetTextsSettings().*found->name)() : "";
}

int64_t GetValue(TimeSpan span, TimeSpanType type, TimeSpanType totalType) {
    const Unit* unit = FindUnit(type);
    if (!unit || span.Ticks() < 0)
        return 0;
    // For 26 hours, Hours as the total gives 26, while under Days the remainder of 24 hours gives
    // 2.
    return (type == totalType ? span.Ticks() : span.Ticks() % unit->ticksOfLarger) / unit->ticks;
}

} // namespace framework::TimeUtils
