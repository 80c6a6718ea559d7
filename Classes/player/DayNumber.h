#pragma once

// The count of days from 1 January of year 1 (day 0) in the Gregorian calendar, as the skins and
// the offers count sign-in days.
class DayNumber {
public:
    static int of(int year, int month, int day);
    // Today's, from the local calendar.
    static int today();
};
