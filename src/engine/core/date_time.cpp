/*
 * Implements spans and calendar dates as 64-bit tick counts, with conversion to and from text and
 * between local and universal time. A date counts its ticks from the start of year 1, and
 * std::chrono does the calendar work after a shift to its 1970 epoch. Span arithmetic saturates
 * instead of overflowing, and dates are clamped to the years 1 to 9999. Both Parse methods read
 * through a Scanner, which collects errors so that validity can be checked once at the end. Zone
 * offsets come from the system's time zone through localtime_r.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::int64_t LongestSpan = std::numeric_limits<std::int64_t>::max();
// From 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysBefore1970 = 719'162;
// The years 1 to 9999 have 3,652,059 days, so this is the last tick of 9999-12-31.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

TimeSpan RoundToSpan(double ticks) {
    if (std::isnan(ticks))
        return {};
    // As a double, LongestSpan rounds up to 2^63, which no longer fits the integer. Equality must
    // therefore saturate too, before llrint sees the value.
    if (std::abs(ticks) >= static_cast<double>(LongestSpan))
        return TimeSpan(ticks > 0 ? LongestSpan : -LongestSpan);
    return TimeSpan(std::llrint(ticks));
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

std::optional<std::int64_t> DateTicks(int year, int month, int day) {
    // The ranges are checked while the numbers are still ints, because the chrono types hold small
    // values and could not represent every int. What passes may still be no date, such as 30
    // February, and ok() catches that.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return (std::chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970) * TimeSpan::TicksPerDay;
}

std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return TimeSpan(0, hour, minute, second);
}

/// In whole minutes, which is all that the text form can hold.
TimeSpan ZoneOffsetAt(DateTime universal) {
    const std::time_t seconds = (universal - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC. The integer division drops odd seconds: 1172 becomes 19
    // minutes.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

// The offset depends on the instant, and the instant on the offset. A first offset is looked up as
// if the local time were universal, and the instant that this gives is looked up again.
TimeSpan ZoneOffsetOfLocal(DateTime local) {
    return ZoneOffsetAt(local - ZoneOffsetAt(local));
}

/// Reads a text from the left and remembers whether anything expected was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool IsComplete() const { return _isValid && _rest.empty(); }

    bool Skip(char letter) {
        if (!_rest.starts_with(letter))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Too few digits only mark the scan invalid, and the caller reads on with what was found.
    // Digits beyond the maximum stay in the text for the next step to trip over. Callers ask for
    // at most 8 digits, which an int can hold.
    int Number(int minDigits, int maxDigits) {
        int value = 0;
        int digits = 0;
        for (; digits < maxDigits && !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; ++digits) {
            value = value * 10 + (_rest[0] - '0');
            _rest.remove_prefix(1);
        }
        _isValid &= digits >= minDigits;
        return value;
    }

    int PairAfter(char separator) {
        _isValid &= Skip(separator);
        return Number(2, 2);
    }

    /// ":mm:ss[.fffffff]"
    TimeSpan TimeAfterHour(int hour) {
        const int minute = PairAfter(':');
        const int second = PairAfter(':');
        const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
        _isValid &= time.has_value();
        return time.value_or(TimeSpan()) + Fraction();
    }

private:
    TimeSpan Fraction() {
        if (!Skip('.'))
            return {};
        // The digits are counted by how much text was used, since the value loses leading zeros:
        // ".05" reads as 5 from two digits and is scaled five times to 500,000 ticks.
        const std::size_t before = _rest.size();
        std::int64_t ticks = Number(1, 7);
        for (std::size_t digits = before - _rest.size(); digits < 7; ++digits)
            ticks *= 10;
        return TimeSpan(ticks);
    }

    std::string_view _rest;
    bool _isValid = true;
};

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds) {
    constexpr std::int64_t MostSeconds = LongestSpan / TicksPerSecond;
    const std::int64_t total = ((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
    // Clamping in seconds, before the multiplication, keeps the product within 64 bits.
    _ticks = std::clamp(total, -MostSeconds, MostSeconds) * TicksPerSecond;
}

TimeSpan TimeSpan::FromDays(double days) {
    return RoundToSpan(days * TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return RoundToSpan(hours * TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return RoundToSpan(minutes * TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return RoundToSpan(seconds * TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return RoundToSpan(milliseconds * TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Skip('-');
    int days = 0;
    // The first number is hours unless a point follows it: "1.02:03:04" first reads 1 as hours,
    // then moves it to days and reads 02.
    int hours = scanner.Number(1, 8);
    if (scanner.Skip('.')) {
        days = hours;
        hours = scanner.Number(1, 2);
    }
    const TimeSpan span = TimeSpan(days, 0, 0, 0) + scanner.TimeAfterHour(hours);
    // A count of days too large for a span was clamped by the constructor, so it no longer matches
    // and the text is rejected.
    if (!scanner.IsComplete() || span.Days() != days)
        return std::nullopt;
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    if (_ticks < 0)
        return "-" + (-*this).ToString();
    std::string text = Days() != 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const std::int64_t fraction = _ticks % TicksPerSecond)
        text += fmt::format(".{:07}", fraction);
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum can overflow only when both spans have the same sign, so the sign of one tells which
    // end to saturate at.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum))
        return TimeSpan(_ticks > 0 ? LongestSpan : -LongestSpan);
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-() const {
    // The lowest 64-bit value has no positive counterpart, so it is raised by one first. ToString
    // relies on this: its negated span is never negative, and the recursion ends.
    return TimeSpan(-std::max(_ticks, -LongestSpan));
}

TimeSpan TimeSpan::operator*(double factor) const {
    return RoundToSpan(static_cast<double>(_ticks) * factor);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, LastTick)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<std::int64_t> date = DateTicks(year, month, day);
    const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
    // Unlike the tick constructor, which clamps, this one throws on an impossible date or time.
    if (!date || !time)
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    _ticks = *date + time->Ticks();
}

DateTime DateTime::MaxValue() {
    return DateTime(LastTick);
}

DateTime DateTime::UnixEpoch() {
    return DateTime(DaysBefore1970 * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 4);
    const int month = scanner.PairAfter('-');
    const int day = scanner.PairAfter('-');
    const std::optional<std::int64_t> date = DateTicks(year, month, day);
    if (!date)
        return std::nullopt;
    if (scanner.IsComplete())
        return DateTime(*date);

    DateTime result = DateTime(*date) + scanner.TimeAfterHour(scanner.PairAfter('T'));
    if (scanner.Skip('Z')) {
        result._kind = DateTimeKind::Utc;
    } else if (const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const int hours = scanner.Number(2, 2);
        const std::optional<TimeSpan> size = ClockTime(hours, scanner.PairAfter(':'), 0);
        if (!size)
            return std::nullopt;
        const TimeSpan offset = *size * sign;
        // Subtracting the written offset gives universal time, and adding this machine's offset
        // gives local time. With "12:00:00+02:00" on a machine at -05:00, the instant is 10:00
        // universal and the result 05:00.
        result += ZoneOffsetAt(result - offset) - offset;
        result._kind = DateTimeKind::Local;
    }
    return scanner.IsComplete() ? std::optional(result) : std::nullopt;
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = _ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not zero, so trimming stops at a digit and never reaches the point:
        // ".5000000" becomes ".5".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const TimeSpan offset = ZoneOffsetOfLocal(*this);
        // The sign is taken from the whole offset, because at -00:30 the hours are 0 and carry
        // none.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

// Counts from Sunday as 0: the first day gives 1, and the seventh gives 7 % 7 = 0.
int DateTime::DayOfWeek() const {
    // Year 1 began on a Monday.
    return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// A time marked neither local nor universal is taken as universal here, but as local in
// ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks + ZoneOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(_ticks - ZoneOffsetOfLocal(*this).Ticks(), DateTimeKind::Utc);
}

} // namespace engine
