/*
 * Turns dates into plain integers, so that spans and comparisons need no calendar logic. today()
 * feeds the local date to of(), first undoing tm's offsets: years from 1900, months from 0.
 */
#include "player/DayNumber.h"

#include "os/Clock.h"

namespace {

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int DayNumber::of(int year, int month, int day) {
    static const int BEFORE_MONTH[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = year - 1;
    // For 1 March 2024 this gives 738885; 59 for the months before and 1 for the leap day make it
    // 738945.
    int days = 365 * y + y / 4 - y / 100 + y / 400;
    if (month >= 1 && month <= 12) days += BEFORE_MONTH[month - 1];
    if (month > 2 && isLeap(year)) days += 1;
    return days + day - 1;
}

int DayNumber::today() {
    const std::tm local = sys::localTime(sys::time());
    return of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}
