#pragma once

#include <QAbstractSpinBox>
#include <QDate>

#include <optional>

class QCalendarWidget;

// The birth-date picker: day, month and year fields shown as "dd.MM.yyyy", with a calendar that
// drops down from its arrow, Alt+Down or F4.
//
// The fields as shown are all the picker holds: typing, Delete and Backspace, the arrow keys,
// Page Up and Page Down, the wheel, the calendar and paste all change what is shown, and the
// date is read from the shown text alone. A field may be empty or name a day the month does
// not have (31.06.2000); such fields stay as they are, for the user to see and mend, and
// reading the date then fails.
//
// Figures typed into a selected field replace it; the next field is selected once a field is
// full, and a field the user leaves is written in full (a year of two figures completed). Tab and
// Shift+Tab leave the picker; Left and Right, a separator after a short field, and clicks select
// a field. Years run from 0001 to 9999. Ctrl+Z and Ctrl+Shift+Z undo and redo the user's steps
// since the program last set a date.
class DatePicker : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    // Shows `date`, from minimumDate() to maximumDate(), in the fields, the day selected where the
    // picker has the keyboard.
    void setDate(const QDate &date);
    // The date the fields show, or a null date when they show none that the picker can hold.
    QDate date() const;
    // The date to add: the fields written in full first (a year of two figures completed), as
    // when the user leaves them, so that what is added is shown; throws DateConversionError
    // naming the fields' text when they show no date.
    QDate enteredDate();

    static QDate minimumDate() { return {1, 1, 1}; }
    static QDate maximumDate() { return {9999, 12, 31}; }

    // Steps the field where the selection or the cursor stands, keeping a real date: the day
    // within the shown month, and a month or year step that would leave the day past the
    // month's end takes it to the last day.
    void stepBy(int steps) override;

    // That field's number, empty while the field is, and the range the keys step it in; what
    // assistive technology reads and sets as the picker's value.
    struct FieldValue {
        std::optional<int> value;
        int minimum = 1;
        int maximum = 1;
    };
    FieldValue currentFieldValue() const;
    // Writes `value` into that field as a step to it would, kept within its range.
    void setCurrentFieldValue(int value);

signals:
    // A paste or a drop that holds no date the picker can show; the platform's beep is given.
    void inputRefused();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &position) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum Field { Day, Month, Year };
    // What the fields showed, and the field the user was in.
    struct Shown {
        QString text;
        Field field = Day;
    };
    class EditStep;

    QStringList fields() const;
    void showFields(const QStringList &fields);
    void completeFields();
    Field selectedField() const;
    void selectField(Field field);
    void keepField(Field field);
    void writeField(Field field, int value);
    void typeFigure(QChar figure);
    void endField();
    void eraseFigures(bool forward);
    void cut();
    void paste(const QString &text);
    void showDate(const QDate &date);
    void refuse();

    Shown shownNow() const;
    void record(const Shown &before);
    void undo();
    void redo();
    void restore(const Shown &shown);

    QCalendarWidget *calendar();
    void toggleCalendar();
    void showCalendar();
    void hideCalendar();
    bool isCalendarShown() const;
    void pickFromCalendar(const QDate &date);
    bool calendarKey(QKeyEvent *event);

    QRect arrowRect() const;
    void placeEditField();

    // A change that would leave the text in no shape of fields (made through the line edit's own
    // interfaces, as assistive technology does) is put back to the text shown before it.
    QString m_shown;
    // Whether the user has been in a field since the program last set the date: the keyboard
    // then comes back to that field.
    bool m_fieldChosen = false;
    // The user's editing since the program last set the date, step by step, to undo and redo.
    QList<Shown> m_undo;
    QList<Shown> m_redo;
    int m_editDepth = 0;
    bool m_restoring = false;
    QCalendarWidget *m_calendar = nullptr;
};
