#include "ui/datepicker.h"

#include "calculation/datetext.h"
#include "calculation/outsidetext.h"
#include "platform/clipboardline.h"
#include "platform/dateformat.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

constexpr QLatin1Char fieldStop('.');
constexpr int fieldWidths[] = {2, 2, 4};
constexpr int fieldMinimums[] = {1, 1, 1};
constexpr int fieldMaximums[] = {31, 12, 9999};

bool IsFigure(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// Three fields of figures between two full stops, none wider than its field; a field may be
// empty while the user erases and types it.
bool IsFieldsText(const QString &text)
{
    const QStringList fields = text.split(fieldStop);
    if (fields.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (fields[i].size() > fieldWidths[i] ||
            !std::all_of(fields[i].begin(), fields[i].end(), IsFigure))
            return false;
    }
    return true;
}

// `date` is one the picker holds: a date of years 1 to 9999, as the program writes them all.
QString FieldsTextOf(const QDate &date)
{
    return QString::fromStdString(DateText({date.day(), date.month(), date.year()}));
}

// The date `text` names, if the picker can hold it, by the program's one reading of dates.
QDate ReadPickerDate(const QString &text, bool pasted)
{
    // Longer than a line holds no date: not copied to be read.
    if (text.size() > static_cast<qsizetype>(longestDateLine))
        return {};
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::optional<CalendarDate> read = pasted ? ReadPastedDateText(view) : ReadDateText(view);
    if (!read)
        return {};
    const QDate date(read->year, read->month, read->day);
    return date >= DatePicker::minimumDate() && date <= DatePicker::maximumDate() ? date : QDate();
}

// The field that the character at `position` belongs to: the full stops before it count it.
int FieldAt(const QString &text, int position)
{
    return std::min<int>(2, text.left(position).count(fieldStop));
}

int FieldStart(const QStringList &fields, int field)
{
    int start = 0;
    for (int i = 0; i < field; ++i)
        start += fields[i].size() + 1;
    return start;
}

QString FieldText(int field, int value)
{
    return QStringLiteral("%1").arg(value, fieldWidths[field], 10, QLatin1Char('0'));
}

// A birth date lies in the past: two figures name the year within the hundred years that end
// with this one (in 2026, 26 is 2026 and 27 is 1927).
int CompletedYear(int figures)
{
    const int thisYear = QDate::currentDate().year();
    return thisYear - (thisYear - figures) % 100;
}

// The fields once the user has left them: a day or month of one figure with its leading zero,
// a year of two figures completed to four.
QStringList CompletedFields(QStringList fields)
{
    for (int i = 0; i < 2; ++i) {
        if (fields[i].size() == 1)
            fields[i].prepend(u'0');
    }
    if (fields[2].size() == 2)
        fields[2] = FieldText(2, CompletedYear(fields[2].toInt()));
    return fields;
}

// The last day of the month the fields show; while the month or the year is not shown whole,
// the last that month can have in any year (31 without a month).
int LastDayOf(const QStringList &fields)
{
    const int month = fields[1].toInt();
    if (month < 1 || month > 12)
        return fieldMaximums[0];
    const int year = fields[2].size() == 4 && fields[2].toInt() >= 1 ? fields[2].toInt() : 2000;
    return QDate(year, month, 1).daysInMonth();
}

int FieldMaximum(const QStringList &fields, int field)
{
    return field == 0 ? LastDayOf(fields) : fieldMaximums[field];
}

// Keys that people type between the fields of a date: "05.07.1985", "5/7/1985", "5 7 1985".
bool IsFieldSeparator(int key)
{
    return key == Qt::Key_Period || key == Qt::Key_Comma || key == Qt::Key_Slash ||
           key == Qt::Key_Minus || key == Qt::Key_Space;
}

// The day the calendar opens on when the fields name none: each field as near to its shown
// value as the calendar allows, today's for an empty one.
QDate NearestShowableDate(const QStringList &fields)
{
    const QDate today = QDate::currentDate();
    const auto shownOr = [fields = CompletedFields(fields)](int field, int fallback) {
        return fields[field].isEmpty() ? fallback : fields[field].toInt();
    };
    const int year = std::clamp(shownOr(2, today.year()), fieldMinimums[2], fieldMaximums[2]);
    const int month = std::clamp(shownOr(1, today.month()), 1, 12);
    const int day = std::clamp(shownOr(0, today.day()), 1, QDate(year, month, 1).daysInMonth());
    return {year, month, day};
}

// The picker is drawn as an editable combo box: the fields, then the calendar's arrow.
QStyleOptionComboBox ComboOption(const QWidget &picker, bool calendarShown)
{
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    option.editable = true;
    option.frame = true;
    option.subControls =
        QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    if (calendarShown) {
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    }
    return option;
}

} // namespace

// One step of the user's editing, undone as a whole: however many changes it makes to the
// fields, what they showed before it is kept once. Steps nest; the outermost counts.
class DatePicker::EditStep {
public:
    explicit EditStep(DatePicker &picker) : m_picker(picker), m_before(picker.shownNow())
    {
        ++m_picker.m_editDepth;
    }
    ~EditStep()
    {
        if (--m_picker.m_editDepth == 0)
            m_picker.record(m_before);
    }
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    DatePicker &m_picker;
    Shown m_before;
};

DatePicker::DatePicker(QWidget *parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(NoButtons);
    // The base class holds no value to track; the text is all there is.
    setKeyboardTracking(false);
    // The calendar's month and day names in Russian, as the rest of the window, whatever the
    // system's language.
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!IsFieldsText(text)) {
            lineEdit()->setText(m_shown);
            return;
        }
        // A change made past the picker's own handlers (assistive technology sets the whole
        // text) is a step of its own.
        if (m_editDepth == 0 && !m_restoring && text != m_shown) {
            m_undo.append({m_shown, Day});
            m_redo.clear();
        }
        m_shown = text;
    });
    // Assistive technology reads the current field as the picker's value.
    const auto announceValue = [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent changed(this, currentFieldValue().value.value_or(0));
        QAccessible::updateAccessibility(&changed);
    };
    connect(lineEdit(), &QLineEdit::textChanged, this, announceValue);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, announceValue);
    setDate(QDate::currentDate());
}

// The program's date starts the user's editing afresh: nothing before it is undone.
void DatePicker::setDate(const QDate &date)
{
    showDate(date);
    m_undo.clear();
    m_redo.clear();
}

// A date shown while the picker has the keyboard (a paste, a day picked) is typed over from its
// day, as a date is written; without the keyboard the picker shows no selection.
void DatePicker::showDate(const QDate &date)
{
    lineEdit()->setText(FieldsTextOf(date));
    if (hasFocus())
        selectField(Day);
    else
        m_fieldChosen = false;
}

QDate DatePicker::date() const
{
    return ReadPickerDate(lineEdit()->text(), false);
}

QDate DatePicker::enteredDate()
{
    {
        const EditStep step(*this);
        const Field field = selectedField();
        const QString before = text();
        completeFields();
        if (hasFocus() && text() != before)
            selectField(field);
    }
    const QDate shown = date();
    if (!shown.isValid())
        throw DateConversionError(text());
    return shown;
}

QStringList DatePicker::fields() const
{
    return lineEdit()->text().split(fieldStop);
}

void DatePicker::showFields(const QStringList &fields)
{
    lineEdit()->setText(fields.join(fieldStop));
}

// The field where the selection or the cursor stands.
DatePicker::Field DatePicker::selectedField() const
{
    const QLineEdit *edit = lineEdit();
    return Field(FieldAt(edit->text(), edit->hasSelectedText() ? edit->selectionStart()
                                                               : edit->cursorPosition()));
}

void DatePicker::completeFields()
{
    const QStringList completed = CompletedFields(fields());
    if (completed != fields())
        showFields(completed);
}

// Selects the field's figures in one step, the other fields written in full.
void DatePicker::selectField(Field field)
{
    completeFields();
    const QStringList shown = fields();
    lineEdit()->setSelection(FieldStart(shown, field), shown[field].size());
}

// After a change to `field`: selected where the picker has the keyboard, and otherwise the
// cursor at its start, so that the next step or reading is of the same field.
void DatePicker::keepField(Field field)
{
    if (hasFocus())
        selectField(field);
    else
        lineEdit()->setCursorPosition(FieldStart(fields(), field));
}

// Shows `value` in `field`, the other fields written in full; the day is taken back to the
// last of the month when the month or the year leaves it beyond.
void DatePicker::writeField(Field field, int value)
{
    QStringList shown = CompletedFields(fields());
    shown[field] = FieldText(field, value);
    if (field != Day && !shown[Day].isEmpty() && shown[Day].toInt() > LastDayOf(shown))
        shown[Day] = FieldText(Day, LastDayOf(shown));
    showFields(shown);
    keepField(field);
}

// A figure replaces a selected or full field, and otherwise goes in at the cursor; one that
// would take the field beyond its largest value is not taken.
void DatePicker::typeFigure(QChar figure)
{
    const Field field = selectedField();
    QStringList shown = fields();
    const int start = FieldStart(shown, field);
    const bool anew = lineEdit()->hasSelectedText() || shown[field].size() >= fieldWidths[field];
    const int at = anew ? 0 : lineEdit()->cursorPosition() - start;
    const QString typed = anew ? QString(figure) : QString(shown[field]).insert(at, figure);
    if (typed.toInt() > fieldMaximums[field])
        return;
    shown[field] = typed;
    showFields(shown);
    const bool full =
        typed.size() == fieldWidths[field] || typed.toInt() * 10 > fieldMaximums[field];
    if (full)
        selectField(field == Year ? Year : Field(field + 1));
    else
        lineEdit()->setCursorPosition(start + at + 1);
}

// A separator moves on from a field being typed; after a full field the picker has already
// moved on, and the separator typed next is the one it passed.
void DatePicker::endField()
{
    const Field field = selectedField();
    if (!lineEdit()->hasSelectedText() && field != Year)
        selectField(Field(field + 1));
}

// Delete and Backspace take figures out; the full stops between the fields stay.
void DatePicker::eraseFigures(bool forward)
{
    QLineEdit *edit = lineEdit();
    QString text = edit->text();
    if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        const int end = edit->selectionEnd();
        QString kept = text.left(start);
        for (int i = start; i < end; ++i) {
            if (text[i] == fieldStop)
                kept += fieldStop;
        }
        edit->setText(kept + text.mid(end));
        edit->setCursorPosition(start);
        return;
    }
    const int position = edit->cursorPosition();
    const int at = forward ? position : position - 1;
    if (at < 0 || at >= text.size())
        return;
    if (text[at] == fieldStop) {
        edit->setCursorPosition(forward ? position + 1 : position - 1);
        return;
    }
    edit->setText(text.remove(at, 1));
    edit->setCursorPosition(at);
}

// The selected figures go to the clipboard and out of the fields, as Delete takes them.
void DatePicker::cut()
{
    if (!lineEdit()->hasSelectedText())
        return;
    lineEdit()->copy();
    eraseFigures(true);
}

void DatePicker::paste(const QString &text)
{
    const QDate pasted = ReadPickerDate(text, true);
    if (!pasted.isValid()) {
        refuse();
        return;
    }
    showDate(pasted);
}

void DatePicker::refuse()
{
    QApplication::beep();
    emit inputRefused();
}

DatePicker::Shown DatePicker::shownNow() const
{
    return {lineEdit()->text(), selectedField()};
}

void DatePicker::record(const Shown &before)
{
    if (before.text == lineEdit()->text())
        return;
    m_undo.append(before);
    m_redo.clear();
}

void DatePicker::undo()
{
    if (m_undo.isEmpty())
        return;
    m_redo.append(shownNow());
    restore(m_undo.takeLast());
}

void DatePicker::redo()
{
    if (m_redo.isEmpty())
        return;
    m_undo.append(shownNow());
    restore(m_redo.takeLast());
}

// The fields exactly as they were, the field the user was in selected.
void DatePicker::restore(const Shown &shown)
{
    m_restoring = true;
    lineEdit()->setText(shown.text);
    m_restoring = false;
    const QStringList restored = fields();
    lineEdit()->setSelection(FieldStart(restored, shown.field), restored[shown.field].size());
}

// Steps from the value shown, within the field's range: a shown 31 of June steps down to 30,
// and up to 30 too. An empty field starts from one end of its range; a year of two figures is
// completed first, as the step leaves it written in full.
void DatePicker::stepBy(int steps)
{
    const EditStep step(*this);
    const Field field = selectedField();
    const QStringList shown = CompletedFields(fields());
    const int low = fieldMinimums[field];
    const int high = FieldMaximum(shown, field);
    const int value = shown[field].isEmpty() ? (steps > 0 ? low : high)
                                             : std::clamp(shown[field].toInt() + steps, low, high);
    writeField(field, value);
}

DatePicker::FieldValue DatePicker::currentFieldValue() const
{
    const Field field = selectedField();
    const QStringList shown = fields();
    FieldValue read{{}, fieldMinimums[field], FieldMaximum(shown, field)};
    if (!shown[field].isEmpty())
        read.value = shown[field].toInt();
    return read;
}

void DatePicker::setCurrentFieldValue(int value)
{
    const EditStep step(*this);
    const Field field = selectedField();
    writeField(field, std::clamp(value, fieldMinimums[field],
                                 FieldMaximum(CompletedFields(fields()), field)));
}

QAbstractSpinBox::StepEnabled DatePicker::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

// Whatever reaches the text through the line edit's own ways (assistive technology sets the
// whole text) must keep the fields' shape; a whole date in another form is written as fields.
QValidator::State DatePicker::validate(QString &input, int &position) const
{
    if (IsFieldsText(input))
        return QValidator::Acceptable;
    const QDate read = ReadPickerDate(input, true);
    if (!read.isValid())
        return QValidator::Invalid;
    input = FieldsTextOf(read);
    position = 0;
    return QValidator::Acceptable;
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redo();
        return;
    }
    const EditStep step(*this);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Down && modifiers == Qt::AltModifier) ||
        (key == Qt::Key_F4 && modifiers == Qt::NoModifier)) {
        showCalendar();
        return;
    }
    // Alt+Up closes an open calendar; it never steps a field.
    if (key == Qt::Key_Up && modifiers == Qt::AltModifier)
        return;
    const bool plain = !(modifiers & ~Qt::ShiftModifier);
    if (plain && key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeFigure(QChar(u'0' + (key - Qt::Key_0)));
        return;
    }
    if (plain && IsFieldSeparator(key)) {
        endField();
        return;
    }
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        const Field field = selectedField();
        selectField(key == Qt::Key_Left ? Field(std::max(0, field - 1))
                                        : Field(std::min(2, field + 1)));
        return;
    }
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        eraseFigures(key == Qt::Key_Delete);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(ClipboardLine().value_or(QString()));
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    // Enter is the window's; the picker has nothing to confirm.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    // A date is typed day first, so the keyboard comes in at the day from either side, and
    // wherever it comes from without a field chosen (the start, a date the program put there);
    // a click chooses its own field, and coming back from another window, a menu or the
    // calendar finds the field and the cursor as they were.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        (reason != Qt::MouseFocusReason && !m_fieldChosen))
        selectField(Day);
    m_fieldChosen = true;
}

// Another window, a menu or the calendar taking the keyboard for a while leaves the user in the
// field; going to another control leaves it.
void DatePicker::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const EditStep step(*this);
        completeFields();
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && arrowRect().contains(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        toggleCalendar();
        return;
    }
    QAbstractSpinBox::mousePressEvent(event);
}

// The wheel steps the field under the pointer.
void DatePicker::wheelEvent(QWheelEvent *event)
{
    const EditStep step(*this);
    const QPoint at = lineEdit()->mapFrom(this, event->position().toPoint());
    if (lineEdit()->rect().contains(at))
        selectField(Field(FieldAt(lineEdit()->text(), lineEdit()->cursorPositionAt(at))));
    QAbstractSpinBox::wheelEvent(event);
}

// The editing menu, each entry doing what its keys do, enabled only where it can act.
void DatePicker::contextMenuEvent(QContextMenuEvent *event)
{
    QPointer<QMenu> menu = new QMenu(this);
    const bool selected = lineEdit()->hasSelectedText();
    const bool editable = !isReadOnly();
    const QString clipboard = ClipboardLine().value_or(QString());
    const auto add = [&menu](const QString &text, QKeySequence::StandardKey keys, bool enabled,
                             const std::function<void()> &run) {
        const QString shortcut = QKeySequence(keys).toString(QKeySequence::NativeText);
        QAction *action =
            menu->addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut, run);
        action->setEnabled(enabled);
    };
    add(QStringLiteral("&Отменить действие"), QKeySequence::Undo, editable && !m_undo.isEmpty(),
        [this] { undo(); });
    add(QStringLiteral("&Повторить действие"), QKeySequence::Redo, editable && !m_redo.isEmpty(),
        [this] { redo(); });
    menu->addSeparator();
    add(QStringLiteral("Вы&резать"), QKeySequence::Cut, selected && editable, [this] {
        const EditStep step(*this);
        cut();
    });
    add(QStringLiteral("&Копировать"), QKeySequence::Copy, selected,
        [this] { lineEdit()->copy(); });
    add(QStringLiteral("&Вставить"), QKeySequence::Paste,
        editable && ReadPickerDate(clipboard, true).isValid(), [this, clipboard] {
            const EditStep step(*this);
            paste(clipboard);
        });
    add(QStringLiteral("&Удалить"), QKeySequence::Delete, selected && editable, [this] {
        const EditStep step(*this);
        eraseFigures(true);
    });
    menu->addSeparator();
    add(QStringLiteral("В&ыделить всё"), QKeySequence::SelectAll, true,
        [this] { lineEdit()->selectAll(); });
    menu->exec(event->globalPos());
    delete menu.data();
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (m_calendar && watched->isWidgetType() &&
        (watched == m_calendar || m_calendar->isAncestorOf(static_cast<QWidget *>(watched)))) {
        if (event->type() == QEvent::KeyPress && calendarKey(static_cast<QKeyEvent *>(event)))
            return true;
        // A click on the arrow closes the calendar; passed on to the picker, it would open it
        // again at once.
        if (event->type() == QEvent::MouseButtonPress && watched == m_calendar) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (arrowRect().contains(mapFromGlobal(at)))
                m_calendar->setAttribute(Qt::WA_NoMouseReplay);
        }
        // However it closes, the keyboard comes back to the fields.
        if (event->type() == QEvent::Hide && watched == m_calendar) {
            window()->activateWindow();
            setFocus(Qt::PopupFocusReason);
            update();
        }
        return false;
    }
    if (watched != lineEdit())
        return QAbstractSpinBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A click selects the field under it, so that figures typed next replace it.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const EditStep step(*this);
            setFocus(Qt::MouseFocusReason);
            const int position = lineEdit()->cursorPositionAt(mouse->position().toPoint());
            selectField(Field(FieldAt(lineEdit()->text(), position)));
            return true;
        }
        return mouse->button() == Qt::MiddleButton;
    }
    case QEvent::MouseMove:
        return static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton)
            return false;
        {
            const EditStep step(*this);
            paste(ClipboardLine(QClipboard::Selection).value_or(QString()));
        }
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const EditStep step(*this);
        paste(drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

// Made when first shown: made at start-up, the calendar alone would cost start-up a tenth of
// its work.
QCalendarWidget *DatePicker::calendar()
{
    if (m_calendar)
        return m_calendar;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setLocale(locale());
    m_calendar->setFirstDayOfWeek(locale().firstDayOfWeek());
    m_calendar->setDateRange(minimumDate(), maximumDate());
    // Its own date box would take figures typed while it is open; the fields are where dates
    // are typed.
    m_calendar->setDateEditEnabled(false);
    m_calendar->installEventFilter(this);
    for (QWidget *part : m_calendar->findChildren<QWidget *>())
        part->installEventFilter(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePicker::pickFromCalendar);
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePicker::pickFromCalendar);
    return m_calendar;
}

bool DatePicker::isCalendarShown() const
{
    return m_calendar && m_calendar->isVisible();
}

void DatePicker::toggleCalendar()
{
    if (isCalendarShown())
        hideCalendar();
    else
        showCalendar();
}

// Below the picker, aligned with its left edge, above it where the screen ends below.
void DatePicker::showCalendar()
{
    QCalendarWidget *shown = calendar();
    shown->setSelectedDate(NearestShowableDate(fields()));
    shown->adjustSize();
    const QRect area = screen()->availableGeometry();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (at.y() + shown->height() > area.bottom() + 1)
        at.setY(mapToGlobal(QPoint(0, 0)).y() - shown->height());
    at.setX(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - shown->width())));
    shown->move(at);
    shown->show();
    shown->setFocus(Qt::PopupFocusReason);
    update();
}

void DatePicker::hideCalendar()
{
    m_calendar->hide();
}

bool DatePicker::calendarKey(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool closes = key == Qt::Key_Escape ||
                        (key == Qt::Key_Up && modifiers == Qt::AltModifier) ||
                        (key == Qt::Key_F4 && modifiers == Qt::NoModifier);
    if (closes)
        hideCalendar();
    return closes;
}

void DatePicker::pickFromCalendar(const QDate &date)
{
    const EditStep step(*this);
    hideCalendar();
    showDate(date);
}

QRect DatePicker::arrowRect() const
{
    const QStyleOptionComboBox option = ComboOption(*this, isCalendarShown());
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void DatePicker::placeEditField()
{
    const QStyleOptionComboBox option = ComboOption(*this, isCalendarShown());
    lineEdit()->setGeometry(
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void DatePicker::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, ComboOption(*this, isCalendarShown()));
}

void DatePicker::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    placeEditField();
}

void DatePicker::changeEvent(QEvent *event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        placeEditField();
}
