#pragma once

#include <QDateEdit>

#include <optional>

// The birth-date picker: day, month and year fields in the form dd.MM.yyyy.
//
// Tab and Shift+Tab leave the picker at once, as for any other control; the left and right
// arrow keys and clicks select a field.
//
// Figures typed into a field stay as typed, and the next field is selected once the field is
// full. The fields need not form a date while they are being typed: 31 typed as the day while
// the picker shows April stays 31, so that 31121985 typed over any date gives 31.12.1985. While
// the fields name a day that does not exist (31.04.1985) the picker shows them as typed and
// keeps its last date, and reading the entered date fails, so such a date is never taken for
// another one.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

    // The date the fields show; throws DateConversionError naming the fields' text when they
    // show no date.
    QDate enteredDate() const;

protected:
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The three fields, which may name a day that does not exist.
    struct Fields {
        int day = 0;
        int month = 0;
        int year = 0;

        QString text() const;
        int &field(Section section);
    };

    void typeFigure(int figure);
    void selectField(Section section);
    Section selectedField() const;
    bool showsDate() const;
    Fields shownFields() const;

    // The figures typed so far into the field being typed, and which field that is.
    QString m_typed;
    Section m_typedField = NoSection;
    // The fields typed last when they form no date the picker can hold.
    std::optional<Fields> m_held;
};
