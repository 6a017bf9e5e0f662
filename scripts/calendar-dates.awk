# Prints days of the proleptic Gregorian calendar, one a line, from 1 January of the year `from`
# (1 unless given) on, `count` of them (to 31 December 9999 unless given), written as `form`:
# iso (yyyy-MM-dd, unless given), dotted (dd.MM.yyyy) or mixed (odd days ISO, even days dotted).
#
#   awk -f scripts/calendar-dates.awk                                  # the whole calendar
#   awk -v form=dotted -v from=1000 -v count=381300 -f scripts/calendar-dates.awk
BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", days, " ")
    if (from == "") from = 1
    if (count == "") count = -1
    if (form == "") form = "iso"
    for (year = from; year <= 9999; year++) {
        leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0
        for (month = 1; month <= 12; month++) {
            last = days[month] + (month == 2 && leap)
            for (day = 1; day <= last; day++) {
                if (count-- == 0)
                    exit
                if (form == "iso" || (form == "mixed" && day % 2))
                    printf "%04d-%02d-%02d\n", year, month, day
                else
                    printf "%02d.%02d.%04d\n", day, month, year
            }
        }
    }
}
