#include "ui/datepicker.h"

#include "platform/dateformat.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

const QString pickerFormat = QStringLiteral("dd.MM.yyyy");

int FieldWidth(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::YearSection ? 4 : 2;
}

int FieldMaximum(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::DaySection     ? 31
           : section == QDateTimeEdit::MonthSection ? 12
                                                    : 9999;
}

QDateTimeEdit::Section NextField(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::DaySection ? QDateTimeEdit::MonthSection
                                                : QDateTimeEdit::YearSection;
}

QDateTimeEdit::Section PreviousField(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::YearSection ? QDateTimeEdit::MonthSection
                                                 : QDateTimeEdit::DaySection;
}

// Keys that people type between the fields of a date: "05.07.1985", "5/7/1985", "5 7 1985".
bool IsFieldSeparator(int key)
{
    return key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_Slash ||
           key == Qt::Key_Minus || key == Qt::Key_Space;
}

// The field at a place in the text, by its fixed layout dd.MM.yyyy.
QDateTimeEdit::Section FieldAt(int position)
{
    return position < 3   ? QDateTimeEdit::DaySection
           : position < 6 ? QDateTimeEdit::MonthSection
                          : QDateTimeEdit::YearSection;
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(pickerFormat);
    setCalendarPopup(true);
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    // The calendar's month and day names in Russian, as the rest of the window, whatever the
    // system's language; the fields' figures are then plain digits, one character each.
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    // The date changes only when the typed fields form one; Qt's own reading of the text would
    // cut a day to the length of the month shown at that moment.
    setKeyboardTracking(false);
    lineEdit()->installEventFilter(this);
}

QDate DatePicker::enteredDate() const
{
    if (!showsDate())
        throw DateConversionError(text());
    return date();
}

// The fields show the picker's date unless they still show the impossible ones typed last: any
// date set since has replaced them.
bool DatePicker::showsDate() const
{
    return !m_held || text() != m_held->text();
}

DatePicker::Fields DatePicker::shownFields() const
{
    if (!showsDate())
        return *m_held;
    const QDate shown = date();
    return {shown.day(), shown.month(), shown.year()};
}

QString DatePicker::Fields::text() const
{
    return QStringLiteral("%1.%2.%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

int &DatePicker::Fields::field(Section section)
{
    return section == DaySection ? day : section == MonthSection ? month : year;
}

QValidator::State DatePicker::validate(QString &input, int &position) const
{
    // Qt's own reading, and its mending of the text, would cut the day to the month's length.
    if (m_held && input == m_held->text())
        return QValidator::Intermediate;
    return QDateEdit::validate(input, position);
}

void DatePicker::fixup(QString &input) const
{
    if (m_held && input == m_held->text())
        return;
    QDateEdit::fixup(input);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

// Qt makes the calendar when it first drops down, and takes its first day of the week from the
// system's language, not the picker's. It is set as the calendar is readied to be shown: made at
// start-up, the calendar alone would cost start-up a tenth of its work.
void DatePicker::childEvent(QChildEvent *event)
{
    QDateEdit::childEvent(event);
    if (event->polished()) {
        if (auto *calendar = findChild<QCalendarWidget *>())
            calendar->setFirstDayOfWeek(locale().firstDayOfWeek());
    }
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    m_typed.clear();
    QDateEdit::focusInEvent(event);
    // Qt selects the year when Shift+Tab comes back; a date is typed day first, so the keyboard
    // comes in at the day from either side.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectField(DaySection);
}

// The field where the selection or the cursor stands. Read from the text itself: while the
// fields show no date, Qt's own idea of the current field does not follow.
QDateTimeEdit::Section DatePicker::selectedField() const
{
    const QLineEdit *edit = lineEdit();
    return FieldAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click would set the cursor alone, and Qt would then read fields that show no date again
    // and put the last date back: the clicked field is selected instead.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == lineEdit() && press && !showsDate()) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        setFocus(Qt::MouseFocusReason);
        m_typed.clear();
        selectField(FieldAt(lineEdit()->cursorPositionAt(at)));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    // Leaving the picker would have Qt read the fields again and turn a day that does not exist
    // into another one: they stay as typed instead, for the user to see and mend.
    if (!showsDate()) {
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const bool plainKey = !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
    const int key = event->key();
    if (plainKey && key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeFigure(key - Qt::Key_0);
        return;
    }
    // A separator ends a field still being typed, as a full field does; after a full field it is
    // the one the picker has already passed. Qt's own handling would hand the focus on.
    if (plainKey && IsFieldSeparator(key)) {
        const Section field = selectedField();
        if (!m_typed.isEmpty() && m_typedField == field)
            selectField(NextField(field));
        m_typed.clear();
        return;
    }
    m_typed.clear();
    // The arrow keys go from field to field, whether the fields show a date or not yet.
    if (plainKey && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const Section field = selectedField();
        selectField(key == Qt::Key_Left ? PreviousField(field) : NextField(field));
        return;
    }
    // Enter would have Qt read the fields, as leaving does.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !showsDate())
        return;
    QDateEdit::keyPressEvent(event);
}

void DatePicker::typeFigure(int figure)
{
    const Section section = selectedField();
    if (section != m_typedField)
        m_typed.clear();
    const QString typed = m_typed + QString::number(figure);
    if (typed.toInt() > FieldMaximum(section))
        return;
    m_typed = typed;
    m_typedField = section;

    Fields fields = shownFields();
    fields.field(section) = m_typed.toInt();
    const bool full =
        m_typed.size() == FieldWidth(section) || m_typed.toInt() * 10 > FieldMaximum(section);
    Section next = section;
    if (full) {
        m_typed.clear();
        if (section != YearSection)
            next = NextField(section);
    }

    const QDate typedDate(fields.year, fields.month, fields.day);
    if (typedDate.isValid() && typedDate >= minimumDate() && typedDate <= maximumDate()) {
        m_held.reset();
        setDate(typedDate);
    } else {
        m_held = fields;
        // Quietly: Qt reads the text again when the cursor moves to another field without a
        // selection, and would cut the day or put the last date back.
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(fields.text());
    }
    selectField(next);
}

// Selects the field's figures in one step: the cursor never stands in a field unselected.
void DatePicker::selectField(Section section)
{
    const int start = section == DaySection ? 0 : section == MonthSection ? 3 : 6;
    lineEdit()->setSelection(start, FieldWidth(section));
}
