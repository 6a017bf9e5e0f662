/*
 * Tests the figures worked out from a birth date, the reading and writing of dates, and the
 * quoting of outside text in messages. The calculation multiplies 100 * day + month by the year
 * and turns the digit at position p of the product into a point at the age 10p + digit. Tables of
 * worked examples pin down chosen cases, and loops over whole ranges check the rounding by exact
 * integer arithmetic. The last test runs the entire calendar through FirstBrokenInvariant, which
 * reads the labels and captions back with the small helpers defined before it.
 */
#include "calculation/birthdigits.h"
#include "calculation/datetext.h"
#include "calculation/outsidetext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Written with escapes so that a Latin look-alike in the code cannot pass.
const std::string captionLetters = "\u0416\u0423 ";
// Three bytes in UTF-8, two for the letter and one for the dot, so code that cuts it off a label
// must use its size in bytes.
const std::string yearSuffix = "\u0433.";

// The caption's two figures are held apart so that the test can put each separator between them.
// `count` is the number of digits in the product.
struct CaptionCase {
    int day, month, year;
    const char *keyText;
    std::int32_t product;
    int count;
    std::int32_t digitSum;
    const char *wholePart;
    const char *tenth;
};

// For 5.7.1985 the key is 507, the product 507 * 1985 = 1006395, the digit sum 24, and 24 / 7 =
// 3.43 gives "3" and "4". The rows for 31.12.3213 and 31.12.3214 lie on either side of the step
// from seven digits to eight, and 1.1.1601 has six. For 20.2.5000 the average 2 / 8 = 0.25 is an
// exact half and goes up to 0.3.
const CaptionCase captionCases[] = {
    {5, 7, 1985, "0507", 1006395, 7, 24, "3", "4"},
    {15, 7, 1985, "1507", 2991395, 7, 38, "5", "4"},
    {5, 12, 1985, "0512", 1016320, 7, 13, "1", "9"},
    {25, 12, 1979, "2512", 4971248, 7, 35, "5", "0"},
    {10, 10, 2000, "1010", 2020000, 7, 4, "0", "6"},
    {29, 2, 2000, "2902", 5804000, 7, 17, "2", "4"},
    {1, 1, 1601, "0101", 161701, 6, 16, "2", "7"},
    {31, 12, 3214, "3112", 10001968, 8, 25, "3", "1"},
    {31, 12, 5000, "3112", 15560000, 8, 17, "2", "1"},
    {29, 7, 4000, "2907", 11628000, 8, 18, "2", "3"},
    {20, 2, 5000, "2002", 10010000, 8, 2, "0", "3"},
    {31, 12, 9999, "3112", 31116888, 8, 36, "4", "5"},
    {31, 12, 3213, "3112", 9998856, 7, 54, "7", "7"},
};

// The code point is what the calculation is given; the bytes are what must appear in the caption.
struct Separator {
    char32_t codePoint;
    const char *utf8;
};

// The last one takes two bytes in UTF-8, so a caption that assumed a one-byte separator would
// fail.
const Separator separators[] = {{U'.', "."}, {U',', ","}, {U'\u066B', "\u066B"}};

// The separator may affect the caption alone, so all the other fields are expected to be the same
// for the three separators.
TEST(CalculateBirthDigits, MatchesTheWorkedExamplesWithEverySeparator)
{
    for (const CaptionCase &c : captionCases) {
        for (const Separator &separator : separators) {
            SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                         std::to_string(c.year) + " separator " + separator.utf8);
            const BirthDigits digits =
                CalculateBirthDigits(c.day, c.month, c.year, separator.codePoint);
            EXPECT_EQ(digits.KeyText, c.keyText);
            // The number loses the leading zero that KeyText keeps: 507 against "0507".
            EXPECT_EQ(digits.KeyNumber, 100 * c.day + c.month);
            EXPECT_EQ(digits.Product, c.product);
            EXPECT_EQ(digits.DigitText, std::to_string(c.product));
            EXPECT_EQ(digits.Points.size(), static_cast<std::size_t>(c.count));
            EXPECT_EQ(digits.DigitSum, c.digitSum);
            // Average is the unrounded quotient; the rounding to a tenth belongs to the caption.
            // The macro allows for the last bits of a double.
            EXPECT_DOUBLE_EQ(digits.Average, static_cast<double>(c.digitSum) / c.count);
            EXPECT_EQ(digits.AverageCaption,
                      captionLetters + c.wholePart + separator.utf8 + c.tenth);
        }
    }
}

// The position is not stored, as it follows from the row's place in the table.
struct PointRow {
    int digit, age, calendarYear;
    const char *label; // without the year suffix
};

void ExpectPoints(const BirthDigits &digits, const std::vector<PointRow> &rows)
{
    // A wrong number of points ends the helper here, so the loop cannot index past the shorter
    // list. ASSERT macros return without a value, which is why this function is void.
    ASSERT_EQ(digits.Points.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i + 1));
        const DigitPoint &point = digits.Points[i];
        EXPECT_EQ(point.Position, static_cast<int>(i) + 1);
        EXPECT_EQ(point.Digit, rows[i].digit);
        EXPECT_EQ(point.Age, rows[i].age);
        EXPECT_EQ(point.CalendarYear, rows[i].calendarYear);
        EXPECT_EQ(point.LabelText, rows[i].label + yearSuffix);
    }
}

// The fourth digit, 6, gives the age 10 * 4 + 6 = 46 and the year 1985 + 46 = 2031. A zero digit
// still makes a point, as at 20 and 30.
TEST(CalculateBirthDigits, PointsOfFifthJuly1985)
{
    ExpectPoints(CalculateBirthDigits(5, 7, 1985), {{1, 11, 1996, "11 - 1996"},
                                                    {0, 20, 2005, "20 - 2005"},
                                                    {0, 30, 2015, "30 - 2015"},
                                                    {6, 46, 2031, "46 - 2031"},
                                                    {3, 53, 2038, "53 - 2038"},
                                                    {9, 69, 2054, "69 - 2054"},
                                                    {5, 75, 2060, "75 - 2060"}});
}

// The product 15560000 has the full eight digits, so the ages reach 80. Its last four points
// differ by position alone.
TEST(CalculateBirthDigits, PointsOfThirtyFirstDecember5000)
{
    ExpectPoints(CalculateBirthDigits(31, 12, 5000), {{1, 11, 5011, "11 - 5011"},
                                                      {5, 25, 5025, "25 - 5025"},
                                                      {5, 35, 5035, "35 - 5035"},
                                                      {6, 46, 5046, "46 - 5046"},
                                                      {0, 50, 5050, "50 - 5050"},
                                                      {0, 60, 5060, "60 - 5060"},
                                                      {0, 70, 5070, "70 - 5070"},
                                                      {0, 80, 5080, "80 - 5080"}});
}

TEST(CalculateBirthDigits, CalendarYearsBeyond9999AppearInFull)
{
    // 3112 * 9999 = 31116888 starts with 3, so the first age is 13 and the year 9999 + 13 = 10012.
    // The limit of 9999 holds for the birth year, not for the years in the labels.
    EXPECT_EQ(CalculateBirthDigits(31, 12, 9999).Points.front().LabelText,
              "13 - 10012" + yearSuffix);
    // 2512 * 1979 = 4971248, whose third digit, 7, gives the age 37 and the year 2016.
    EXPECT_EQ(CalculateBirthDigits(25, 12, 1979).Points[2].LabelText, "37 - 2016" + yearSuffix);
}

TEST(CalculateBirthDigits, RejectsCallsOutsideItsContract)
{
    // The dates lie just outside the limits: day 0 and 32, month 0 and 13, year 0 and 10000, and
    // days that their month lacks. 1900 divides by 100 but not by 400, so it has no 29 February.
    const struct {
        int day, month, year;
    } invalidDates[] = {{0, 1, 2000},  {32, 1, 2000}, {31, 4, 2000}, {29, 2, 2001},
                        {29, 2, 1900}, {30, 2, 2000}, {1, 0, 2000},  {1, 13, 2000},
                        {1, 1, 0},     {1, 1, 10000}, {1, 1, -5},    {-1, -1, 2000}};
    for (const auto &date : invalidDates) {
        SCOPED_TRACE(std::to_string(date.day) + "." + std::to_string(date.month) + "." +
                     std::to_string(date.year));
        EXPECT_THROW(CalculateBirthDigits(date.day, date.month, date.year), std::invalid_argument);
    }
    // The accepted neighbours of the refused dates: 2000 and 1600 divide by 400 and are leap
    // years, and 1.1.1 is the first date allowed.
    EXPECT_NO_THROW(CalculateBirthDigits(29, 2, 2000));
    EXPECT_NO_THROW(CalculateBirthDigits(29, 2, 1600));
    EXPECT_NO_THROW(CalculateBirthDigits(1, 1, 1));
    // A surrogate and a number above 0x10FFFF have no UTF-8 form, so neither can be a separator.
    // They are written as numbers because a character literal cannot hold them.
    EXPECT_THROW(CalculateBirthDigits(1, 1, 2000, char32_t{0xD800}), std::invalid_argument);
    EXPECT_THROW(CalculateBirthDigits(1, 1, 2000, char32_t{0x110000}), std::invalid_argument);
}

// Every average that a record can have: N from 1 to 8 (3 to 8 are reached), every digit sum.
TEST(RoundedAverage, IsTheNearestUnitWithExactHalvesGoingUp)
{
    for (const int decimals : {1, 6}) {
        // The result counts units of the last decimal kept: tenths for 1, millionths for 6.
        const std::int64_t scale = decimals == 1 ? 10 : 1'000'000;
        for (std::int32_t count = 1; count <= 8; ++count) {
            // 9 * count is the largest sum that `count` digits can have.
            for (std::int32_t digitSum = 0; digitSum <= 9 * count; ++digitSum) {
                SCOPED_TRACE(std::to_string(digitSum) + " / " + std::to_string(count) + " to " +
                             std::to_string(decimals) + " decimals");
                const std::int64_t units = RoundedAverage(digitSum, count, decimals);
                // The error in units of 1 / (2 count): under one half, or an exact half upwards.
                const std::int64_t twiceError = 2 * (units * count - digitSum * scale);
                // For 2 / 8 to one decimal, 3 units give 2 * (24 - 20) = 8, equal to the count: an
                // exact half going up, which passes. 2 units would give -8, which is neither under
                // the count in size nor equal to it, and fails. Integers keep the test exact where
                // doubles could blur a half.
                EXPECT_TRUE(std::abs(twiceError) < count || twiceError == count) << units;
            }
        }
    }
}

// The expected text is built from RoundedAverage, which the test above checks by itself, so this
// one covers the writing alone. For 5 / 8 the tenths are 6, written as "0", separator, "6"; the
// largest case, 90 tenths, gives "9" and "0".
TEST(AverageCaptionOf, WritesTheRoundedTenthWithTheSeparator)
{
    for (std::int32_t count = 1; count <= 8; ++count) {
        for (std::int32_t digitSum = 0; digitSum <= 9 * count; ++digitSum) {
            SCOPED_TRACE(std::to_string(digitSum) + " / " + std::to_string(count));
            const std::int32_t tenths = RoundedAverage(digitSum, count, 1);
            EXPECT_EQ(AverageCaptionOf(digitSum, count, U'\u066B'),
                      captionLetters + std::to_string(tenths / 10) + "\u066B" +
                          std::to_string(tenths % 10));
        }
    }
}

TEST(AppendUtf8, EncodesEveryLength)
{
    // The encodings take one, two, two, three and four bytes.
    const Separator cases[] = {{U'.', "."},
                               {U'\u00B7', "\xC2\xB7"},
                               {U'\u066B', "\xD9\xAB"},
                               {U'\u2396', "\xE2\x8E\x96"},
                               {U'\U0001F600', "\xF0\x9F\x98\x80"}};
    for (const Separator &c : cases) {
        // Starting from a text that is not empty shows that the function adds to it and does not
        // replace it.
        std::string text = "x";
        AppendUtf8(text, c.codePoint);
        EXPECT_EQ(text, std::string("x") + c.utf8);
    }
}

TEST(FiguresOf, CountsAndAddsTheFiguresOfEveryLength)
{
    struct Case {
        std::int32_t product;
        std::string_view text;
        std::int32_t count, sum;
    };
    // Zero is one figure, not none, and zeros inside or at the end of a number count as figures:
    // 101 has three with the sum 2. 31116888 is the product of the last date, 31.12.9999.
    const Case cases[] = {{0, "0", 1, 0},
                          {7, "7", 1, 7},
                          {10, "10", 2, 1},
                          {101, "101", 3, 2},
                          {1006395, "1006395", 7, 24},
                          {31116888, "31116888", 8, 36},
                          {99999999, "99999999", 8, 72}};
    for (const Case &c : cases) {
        const ProductFigures figures = FiguresOf(c.product);
        EXPECT_EQ(figures.text(), c.text);
        EXPECT_EQ(figures.count, c.count) << c.product;
        EXPECT_EQ(figures.sum, c.sum) << c.product;
    }
}

// The sweep below checks 3.6 million records, so these checks are plain code that describe the
// first thing wrong, rather than assertion macros at every step.

std::optional<int> ReadInt(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" gives nothing. An empty text and a number too big
    // for an int set the error code. from_chars takes neither leading blanks nor a plus sign, so
    // those are refused too.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A label "AGE - YEARг." must read back as the point's age and calendar year.
bool LabelSpellsAgeAndYear(const DigitPoint &point)
{
    const std::string_view label = point.LabelText;
    const auto dash = label.find(" - ");
    // Both parts are found before any lengths are worked out, so that the subtraction below cannot
    // run below zero.
    if (dash == std::string_view::npos || !label.ends_with(yearSuffix))
        return false;
    // 3 is the length of " - ". In "11 - 1996г." the dash text starts at byte 2 and the year at 5;
    // the label has 12 bytes, so 12 - 5 - 3 = 4 bytes are read as the year.
    const auto yearStart = dash + 3;
    // ReadInt gives an optional, and an empty one equals no int, so a number that cannot be read
    // makes the label wrong.
    return ReadInt(label.substr(0, dash)) == point.Age &&
           ReadInt(label.substr(yearStart, label.size() - yearStart - yearSuffix.size())) ==
               point.CalendarYear;
}

// The caption "ЖУ W.T" must be DigitSum / N to the nearest tenth, an exact half going up.
bool CaptionRounds(const BirthDigits &digits)
{
    const std::string_view caption = digits.AverageCaption;
    if (!caption.starts_with(captionLetters))
        return false;
    const std::string_view number = caption.substr(captionLetters.size());
    // One digit, a dot and one digit are enough, because an average of digits is at most 9.0. This
    // holds for captions made with the dot, so digits made with another separator must not be
    // passed here.
    if (number.size() != 3 || number[1] != '.')
        return false;
    const auto whole = ReadInt(number.substr(0, 1));
    const auto tenth = ReadInt(number.substr(2));
    if (!whole || !tenth)
        return false;
    const int count = static_cast<int>(digits.Points.size());
    // The rounding error in units of 1 / (20 N): at most a half tenth, and a half only upwards.
    const int twiceError = 2 * ((10 * *whole + *tenth) * count - 10 * digits.DigitSum);
    // For 24 / 7 and the caption 3.4 the error is 2 * (34 * 7 - 10 * 24) = -4, smaller in size
    // than 7, so it passes. A caption of 3.5 would give 10 and fail.
    return std::abs(twiceError) < count || twiceError == count;
}

// Returns an empty text when all holds, otherwise words for the first thing wrong. The order
// matters: DigitText is checked against the product, and the number of points against DigitText,
// before the loop uses one to index the other.
std::string FirstBrokenInvariant(const BirthDigits &digits, int year)
{
    // The size check makes sure of the leading zero, which is lost when the text is read as a
    // number: "507" and "0507" both read as 507.
    if (digits.KeyText.size() != 4 || ReadInt(digits.KeyText) != digits.KeyNumber)
        return "KeyText " + digits.KeyText + " against KeyNumber";
    if (digits.Product != digits.KeyNumber * year)
        return "Product";
    if (digits.DigitText != std::to_string(digits.Product))
        return "DigitText " + digits.DigitText;
    if (digits.Points.size() != digits.DigitText.size())
        return "number of points";
    // Added up afresh from the points, so that DigitSum is not checked against itself.
    int sum = 0;
    for (std::size_t i = 0; i < digits.Points.size(); ++i) {
        const DigitPoint &point = digits.Points[i];
        if (point.Position != static_cast<int>(i) + 1 || point.Digit != digits.DigitText[i] - '0')
            return "position or digit of point " + std::to_string(i + 1);
        // The age depends on the position and digit, which were compared with the product's text
        // just above, so a wrong age is reported as such and not as a wrong digit.
        if (point.Age != 10 * point.Position + point.Digit ||
            point.CalendarYear != year + point.Age)
            return "age or calendar year of point " + std::to_string(i + 1);
        if (!LabelSpellsAgeAndYear(point))
            return "label " + point.LabelText;
        sum += point.Digit;
    }
    if (digits.DigitSum != sum)
        return "DigitSum";
    // Comes last because CaptionRounds works from DigitSum and the number of points, both
    // confirmed by now.
    if (!CaptionRounds(digits))
        return "caption " + digits.AverageCaption + " for " + std::to_string(digits.DigitSum) +
               "/" + std::to_string(digits.Points.size());
    return {};
}

TEST(DateReading, ReadsTheDateFormsAndNothingElse)
{
    // In the dotted form the day and month may have one figure or two, but the year must have
    // four: "5.7.85" is refused, not taken as 1985. The dashed form needs all its zeros, so
    // "1985-7-5" is refused. Swapped separators, signs, blanks and anything after the date are
    // refused as well.
    const struct {
        const char *text;
        std::optional<CalendarDate> expected;
    } cases[] = {
        {"05.07.1985", CalendarDate{5, 7, 1985}},
        {"1985-07-05", CalendarDate{5, 7, 1985}},
        {"29.02.2000", CalendarDate{29, 2, 2000}},
        {"0001-01-01", CalendarDate{1, 1, 1}},
        {"31.12.9999", CalendarDate{31, 12, 9999}},
        {"29.02.2001", std::nullopt},
        {"29.02.1900", std::nullopt},
        {"31.04.2000", std::nullopt},
        {"00.01.2000", std::nullopt},
        {"01.13.2000", std::nullopt},
        {"01.01.0000", std::nullopt},
        {"5.7.1985", CalendarDate{5, 7, 1985}},
        {"5.07.1985", CalendarDate{5, 7, 1985}},
        {"05.7.1985", CalendarDate{5, 7, 1985}},
        {"1.1.0001", CalendarDate{1, 1, 1}},
        {"31.4.1985", std::nullopt},
        {"5.7.85", std::nullopt},
        {"5.7.19850", std::nullopt},
        {"005.07.1985", std::nullopt},
        {"05.007.1985", std::nullopt},
        {".07.1985", std::nullopt},
        {"05..1985", std::nullopt},
        {"05.07.", std::nullopt},
        {"5.7.198x", std::nullopt},
        {"5.7.19.5", std::nullopt},
        {" 5.7.1985", std::nullopt},
        {"1985-7-5", std::nullopt},
        {"05/07/1985", std::nullopt},
        {"05-07-1985", std::nullopt},
        {"1985.07.05", std::nullopt},
        {"+5.07.1985", std::nullopt},
        {"05.07.1985x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseDate(c.text), c.expected) << c.text;
}

// Lines of files and arguments take blanks around a date; a paste may bring one line end too.
TEST(DateReading, ReadsLinesAndPastesWithWhatSurroundsThem)
{
    // A carriage return counts as a blank, so a line from a file with CR LF ends still reads once
    // its line feed is gone. A line feed is accepted in a paste alone, once and at the end; a
    // second one, or one in front, makes the text no date. Blanks may surround the date but not
    // stand inside it.
    const struct {
        const char *text;
        std::optional<CalendarDate> asLine;
        std::optional<CalendarDate> asPaste;
    } cases[] = {
        {" 03.04.1981 ", CalendarDate{3, 4, 1981}, CalendarDate{3, 4, 1981}},
        {"\t1979-04-03\r", CalendarDate{3, 4, 1979}, CalendarDate{3, 4, 1979}},
        {"5.7.1986", CalendarDate{5, 7, 1986}, CalendarDate{5, 7, 1986}},
        {"03.04.1982\n", std::nullopt, CalendarDate{3, 4, 1982}},
        {"03.04.1982\r\n", std::nullopt, CalendarDate{3, 4, 1982}},
        {" 03.04.1982 \n", std::nullopt, CalendarDate{3, 4, 1982}},
        {"03.04.1982\n\n", std::nullopt, std::nullopt},
        {"\n03.04.1982", std::nullopt, std::nullopt},
        {"03.04.1982\n03.04.1983", std::nullopt, std::nullopt},
        {"03. 04.1982", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"\n", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReadDateText(c.text), c.asLine) << c.text;
        EXPECT_EQ(ReadPastedDateText(c.text), c.asPaste) << c.text;
    }
    EXPECT_EQ(TrimBlanks(" \t05.07.1985 \r"), "05.07.1985");
    // A text of nothing but blanks comes down to an empty one, which the readers above refuse.
    EXPECT_EQ(TrimBlanks(" \t \r"), "");
}

// Zeros in front of every field, and each field in its place; what is written reads back.
TEST(DateWriting, WritesTwoFigureDayAndMonthAndFourFigureYear)
{
    // Each row has fields of different lengths, so a missing zero or two fields in the wrong order
    // shows at once.
    const struct {
        CalendarDate date;
        const char *text;
    } cases[] = {
        {{1, 1, 1}, "01.01.0001"},      {{5, 7, 985}, "05.07.0985"},
        {{10, 10, 1000}, "10.10.1000"}, {{29, 2, 2024}, "29.02.2024"},
        {{31, 12, 9999}, "31.12.9999"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DateText(c.date), c.text);
        std::string appended = "x";
        AppendDateText(appended, c.date);
        EXPECT_EQ(appended, std::string("x") + c.text);
        // The text written must be one that ParseDate accepts, so that a written date can be read
        // in again.
        EXPECT_EQ(ParseDate(DateText(c.date)), c.date) << c.text;
    }
}

TEST(OutsideText, QuotesTextSafelyForMessages)
{
    const struct {
        const char *what;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "31.02.2001", "31.02.2001"},
        {"Cyrillic", "\u0434\u0430\u0442\u0430", "\u0434\u0430\u0442\u0430"},
        {"spaces", "a b\u00A0c\u3000d", "a b\u00A0c\u3000d"},
        {"beyond the first plane", "\U0001F600", "\U0001F600"},
        {"C0 controls and DEL", "a\tb\x1b[2Jc\x7f\r\n", "a\\tb\\x1B[2Jc\\x7F\\r\\n"},
        {"not UTF-8", "bad \xff\xc3 utf8 \xed\xa0\x80", "bad \\xFF\\xC3 utf8 \\xED\\xA0\\x80"},
        {"C1 controls",
         "\u0080\u0085\u009B"
         "2J\u009F",
         "\\u0080\\u0085\\u009B2J\\u009F"},
        {"bidirectional embeddings and overrides", "\u202A\u202B\u202C\u202D\u202E",
         "\\u202A\\u202B\\u202C\\u202D\\u202E"},
        {"bidirectional isolates", "\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"marks", "\u200E\u200F\u061C", "\\u200E\\u200F\\u061C"},
        {"zero-width and format characters", "\u200B\u200C\u200D\u2060\u00AD\uFEFF",
         "\\u200B\\u200C\\u200D\\u2060\\u00AD\\uFEFF"},
        {"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c"},
        {"tags", "\U000E0001\U000E0020\U000E0041\U000E007F",
         "\\U000E0001\\U000E0020\\U000E0041\\U000E007F"},
        {"shorthand format controls", "\U0001BCA0\U0001BCA3", "\\U0001BCA0\\U0001BCA3"},
        {"musical format controls", "\U0001D173\U0001D17A", "\\U0001D173\\U0001D17A"},
        {"a sequence cut by the end of the text", "ab\xF0\x9F\x98", "ab\\xF0\\x9F\\x98"},
        {"a byte-order mark inside",
         "a\xEF\xBB\xBF"
         "b",
         "a\\uFEFFb"},
        {"64 characters", std::string(64, 'x'), std::string(64, 'x')},
        {"65 characters", std::string(65, 'x'), std::string(64, 'x') + "..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.what;
    // With true as the second argument the dots are added although the ten characters are well
    // within the limit of 64.
    EXPECT_EQ(QuoteForMessage("05.07.1985", true), "05.07.1985...");
    // The limit counts characters of the text given, not of the result: 64 of the 70 are kept,
    // each written as four characters such as \x01, and the three dots follow.
    EXPECT_EQ(QuoteForMessage(std::string(70, '\x01')).size(), 64u * 4 + 3);
}

TEST(OutsideText, SingleCharacterAcceptsExactlyOneCodePoint)
{
    // One character means one code point, not one byte: these take one, two and four bytes and are
    // all accepted.
    EXPECT_EQ(SingleCharacter(","), U',');
    EXPECT_EQ(SingleCharacter("\u066B"), U'\u066B');
    EXPECT_EQ(SingleCharacter("\U0001F600"), U'\U0001F600');
    // Cut, overlong, a surrogate, beyond U+10FFFF, a lone continuation byte, no UTF-8 byte.
    for (const char *bad :
         {"", "..", ",x", "\xc3", "\xc0\xae", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xff"})
        EXPECT_EQ(SingleCharacter(bad), std::nullopt) << bad;
}

// The characters that hide text come from the generated character classes: the format
// characters of recent versions of Unicode too.
TEST(OutsideText, EscapesEveryCharacterThatHidesTextAndStacksOfMarks)
{
    // A mark stays when it sits on a letter, up to three of them. An escape does not count as a
    // letter, so a mark right after one is escaped too and cannot attach itself to the escape's
    // last figure.
    const struct {
        const char *what;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"Arabic format characters of Unicode 14", "a\u0890\u0891\u08E2b",
         "a\\u0890\\u0891\\u08E2b"},
        {"Kaithi number sign above", "\U000110CD", "\\U000110CD"},
        {"Egyptian hieroglyph format controls", "\U00013430\U00013438", "\\U00013430\\U00013438"},
        {"a blank filler", "\u3164", "\\u3164"},
        {"letters with marks", "e\u0301\u0323 \u1EC7", "e\u0301\u0323 \u1EC7"},
        {"three marks on a letter stay, the fourth and on are escaped",
         "a\u0301\u0302\u0303\u0304\u0305b", "a\u0301\u0302\u0303\\u0304\\u0305b"},
        {"a mark with no letter of the text under it", "\u0301a", "\\u0301a"},
        {"a mark after an escape", "\t\u0301", "\\t\\u0301"},
    };
    // The row's description is printed on failure, because the texts themselves may not be
    // visible.
    for (const auto &c : cases)
        EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.what;
}

// A long path is cut in the middle: its start and the file's name stay.
TEST(OutsideText, QuotesALongPathWithItsFileName)
{
    // Eleven characters and eighty more, so the folder alone is over the limit of 64.
    const std::string folder = "/home/user/" + std::string(80, 'd');
    // The characters kept add up to 64, with the dots not counted. For "/list.txt", nine
    // characters, 55 remain for the start: "/home/user/" and 44 letters. A long name does not push
    // the folder out: 16 characters of the start stay, and 48 of the name with its slash. An
    // escaped character counts as one, so the hidden mark and the stray byte leave the same 55.
    // Without a folder the text is cut at its end.
    const struct {
        const char *what;
        std::string path;
        std::string quoted;
    } cases[] = {
        {"a short path whole", "/tmp/list.txt", "/tmp/list.txt"},
        {"64 characters whole", "/" + std::string(63, 'x'), "/" + std::string(63, 'x')},
        {"a long folder", folder + "/list.txt",
         "/home/user/" + std::string(44, 'd') + ".../list.txt"},
        {"a long name after a long folder", folder + "/" + std::string(80, 'n') + ".txt",
         "/home/user/ddddd.../" + std::string(47, 'n') + "..."},
        {"hiders in the name", folder + "/\u202Etxt.exe",
         "/home/user/" + std::string(44, 'd') + ".../\\u202Etxt.exe"},
        {"bytes that are not UTF-8", folder + "/caf\xE9.txt",
         "/home/user/" + std::string(44, 'd') + ".../caf\\xE9.txt"},
        {"no folder", std::string(70, 'n'), std::string(64, 'n') + "..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuotePathForMessage(c.path), c.quoted) << c.what;
}

// Labelled "slow" in CTest, so that `ctest -LE slow` leaves it out.
TEST(CalculateBirthDigits, EveryDateOfTheCalendarKeepsTheInvariants)
{
    int dates = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The day has no upper limit of its own: the loop ends at the first day that
            // IsValidCalendarDate refuses, so month lengths and leap years come from there.
            for (int day = 1; IsValidCalendarDate(day, month, year); ++day, ++dates) {
                const std::string broken =
                    FirstBrokenInvariant(CalculateBirthDigits(day, month, year), year);
                if (!broken.empty()) {
                    // FAIL returns from the test, so a fault that touches many dates is reported
                    // once, for the earliest of them.
                    FAIL() << broken << " on " << day << "." << month << "." << year;
                }
            }
        }
    }
    // 9999 years of 365 days make 3649635, and the leap days 2499 - 99 + 24 = 2424 bring that to
    // 3652059. Without this count, a validity check that ended a month too early would just skip
    // dates and the sweep would still pass.
    EXPECT_EQ(dates, 3652059);
}

} // namespace
