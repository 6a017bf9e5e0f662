#pragma once

#include <QAbstractSpinBox>
#include <QDate>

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
// full. Tab and Shift+Tab leave the picker; Left and Right, a separator after a short field, and
// clicks select a field.
class DatePicker : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    // Shows `date` in the fields, the day selected where the picker has the keyboard.
    void setDate(const QDate &date);
    // The date the fields show, or a null date when they show none that the picker can hold.
    QDate date() const;
    // The same; throws DateConversionError naming the fields' text when they show no date.
    QDate enteredDate() const;

    static QDate minimumDate() { return {100, 1, 1}; }
    static QDate maximumDate() { return {9999, 12, 31}; }

    void stepBy(int steps) override;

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

    QStringList fields() const;
    void showFields(const QStringList &fields);
    void padFields();
    Field selectedField() const;
    void selectField(Field field);
    void typeFigure(QChar figure);
    void endField();
    void eraseFigures(bool forward);
    void paste(const QString &text);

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
    QCalendarWidget *m_calendar = nullptr;
};
