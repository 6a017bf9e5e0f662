#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The numerology of a birth date: the day and month written as a four-figure number (day
// first), multiplied by the year; each digit of the product marks an age and its calendar year.
// Plain standard C++: the windows, the command-line calculator and the tests all share it.

struct DigitPoint {
    std::int32_t Position = 0;     // 1-based place of the digit in DigitText
    std::int32_t Digit = 0;        // 0 ... 9
    std::int32_t Age = 0;          // 10 * Position + Digit
    std::int32_t CalendarYear = 0; // year of the date + Age
    std::string LabelText;         // "%d%d - %dг." of Position, Digit, CalendarYear (UTF-8)
};

struct BirthDigits {
    std::string KeyText;            // day and month as four figures: "0507" for 5 July
    std::int32_t KeyNumber = 0;     // KeyText read as a decimal number: 100 * day + month
    std::int32_t Product = 0;       // KeyNumber * year
    std::string DigitText;          // Product in decimal
    std::vector<DigitPoint> Points; // one per character of DigitText, in order
    std::int32_t DigitSum = 0;      // sum of the points' digits
    double Average = 0.0;           // DigitSum / N
    std::string AverageCaption;     // "ЖУ " and Average to one decimal, exact halves going up
};

// True for a date of the proleptic Gregorian calendar with a year from 1 to 9999.
bool IsValidCalendarDate(int day, int month, int year);

// Computes the record of one birth date. `decimalSeparator` is the one character that stands
// between the whole part and the tenth of AverageCaption.
//
// Throws std::invalid_argument when the date fails IsValidCalendarDate or the separator is not a
// Unicode scalar value: callers pass only the fields of a decoded date, so that is a programming
// error, reported rather than turned into a wrong chart.
BirthDigits CalculateBirthDigits(int day, int month, int year, char32_t decimalSeparator = U'.');
