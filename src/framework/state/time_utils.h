// Frame lengths by clock, and the texts of time spans.
#pragma once

#include "engine/core/date_time.h"
#include "framework/runtime/time_update_type.h"

namespace framework {

enum class TimeSpanType { None = 0, Seconds = 1, Minutes = 2, Hours = 4, Days = 8 };
BOOST_DESCRIBE_ENUM(TimeSpanType, None, Seconds, Minutes, Hours, Days)
void EnableFlags(TimeSpanType);

/// An authored span. The parts may overflow.
struct TimeInfo {
    int Day = 0, Hour = 0, Minute = 0, Second = 0;

    TimeSpan Time() const { return {Day, Hour, Minute, Second}; }

    BOOST_DESCRIBE_CLASS(TimeInfo, (), (Day, Hour, Minute, Second), (), ())
};

struct TimeVisualizeInfo {
    TimeSpanType Format = TimeSpanType::Hours | TimeSpanType::Minutes | TimeSpanType::Seconds;
    TimeSpanType MinAutomaticFormat = TimeSpanType::Minutes;
    bool ShouldAddTimeName = false;
    std::string Separator = ":";
    std::string TimeTextFormat = "00";
    /// Picks that many units from the largest that the span fills.
    bool IsAutomaticFormat = false;
    int AutomaticFormatTypeCount = 3;

    BOOST_DESCRIBE_CLASS(TimeVisualizeInfo, (),
                         (Format, MinAutomaticFormat, ShouldAddTimeName, Separator, TimeTextFormat, IsAutomaticFormat,
                          AutomaticFormatTypeCount),
                         (), ())
};

namespace TimeUtils {

float DeltaTime(TimeUpdateType updateType);

/// An automatic format is stored in `info`. A negative span is written as zeros.
std::string TimeToString(TimeSpan span, TimeVisualizeInfo& info);
std::string DefaultTimeToString(TimeSpan span, const TimeVisualizeInfo& info = {});

TimeSpanType GetMaxSpanType(TimeSpanType units);
TimeSpanType GetMinSpanType(TimeSpanType units);
/// The next smaller unit, if there is one.
TimeSpanType GetDownFormat(TimeSpanType startFormat);
/// With the `count` next smaller units.
TimeSpanType GetDownFormat(TimeSpanType startFormat, int count);
std::string GetTimeName(TimeSpanType unit);
/// For `totalType` the whole span in that unit; for a smaller unit, its part.
int64_t GetValue(TimeSpan span, TimeSpanType type, TimeSpanType totalType);

} // namespace TimeUtils

} // namespace framework
