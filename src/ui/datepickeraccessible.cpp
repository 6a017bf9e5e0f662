/*
 * Presents a date picker to assistive technology through Qt's accessibility interfaces. An
 * installed factory makes one adapter for a picker when Qt asks for it. The adapter keeps no state
 * of its own: each query reads the picker or its line edit at that moment. Value changes and the
 * two step actions go through the picker's stepping methods, so they act on the current field,
 * while text edits build the whole changed text and put it to the line edit's validator before it
 * is shown.
 */
#include "ui/datepickeraccessible.h"

#include "ui/datepicker.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The picker as a spin box over its current field, whose text is the fields' text: read, and
// edited as a whole date (Qt gives the line edit inside a spin box no accessible text of its
// own).
class DatePickerAccessible : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit DatePickerAccessible(DatePicker *picker)
        : QAccessibleWidget(picker, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With several base classes, each interface sits at its own address inside the object. The
        // cast to the exact base is needed because the caller turns the bare void pointer back
        // into that interface type. Other requests, the action interface among them, go to the
        // base class.
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !picker()->isReadOnly();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? fields()->text() : QAccessibleWidget::text(t);
    }

    // The fields are the picker's text, not a child of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // Value: the current field.
    QVariant currentValue() const override
    {
        // An empty field gives an invalid QVariant, so it is not mistaken for a field holding a
        // number.
        const auto value = picker()->currentFieldValue().value;
        return value ? QVariant(*value) : QVariant();
    }
    void setCurrentValue(const QVariant &value) override
    {
        // toInt() gives 0 for a value that holds no number; the picker keeps whatever arrives here
        // within the field's range.
        picker()->setCurrentFieldValue(value.toInt());
    }
    // Both limits are asked for on each call, as they belong to the current field and change when
    // the user moves to another.
    QVariant maximumValue() const override { return picker()->currentFieldValue().maximum; }
    QVariant minimumValue() const override { return picker()->currentFieldValue().minimum; }
    QVariant minimumStepSize() const override { return 1; }

    // Actions: the Up and Down keys.
    QStringList actionNames() const override
    {
        // The step actions are added to the widget's own, which doAction() and
        // keyBindingsForAction() still pass to the base class.
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::increaseAction()
                                                << QAccessibleActionInterface::decreaseAction();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName == QAccessibleActionInterface::increaseAction())
            picker()->stepBy(1);
        else if (actionName == QAccessibleActionInterface::decreaseAction())
            picker()->stepBy(-1);
        else
            QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == QAccessibleActionInterface::increaseAction())
            return {QStringLiteral("Up")};
        if (actionName == QAccessibleActionInterface::decreaseAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    // Text: the fields as shown, the cursor and the selection the keys see.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so an index other than 0 reports the empty range
        // 0 to 0.
        if (selectionIndex == 0 && fields()->hasSelectedText()) {
            *startOffset = fields()->selectionStart();
            *endOffset = fields()->selectionEnd();
        }
    }
    int selectionCount() const override { return fields()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // With only one selection to hold, adding one replaces the one before.
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { fields()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Callers give an end offset, the line edit takes a length: in 24.12.2000, offsets 3 and 5
        // become start 3 and length 2, which selects 12.
        fields()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return fields()->cursorPosition(); }
    void setCursorPosition(int position) override { fields()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return fields()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(fields()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QLineEdit *edit = fields();
        const QFontMetrics metrics = edit->fontMetrics();
        const QString shown = edit->text();
        // The left edge is worked out by measuring the text before the offset in the edit's font:
        // for offset 3 in 24.12.2000, the width of "24." is added.
        const int left =
            edit->contentsRect().left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const QRect rect(left, (edit->height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        // Accessibility rectangles are in screen coordinates, while the sum above is in the edit's
        // own.
        return rect.translated(edit->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point arrives in screen coordinates and has to be mapped into the edit first.
        return fields()->cursorPositionAt(fields()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is reported as one run without attributes.
        return {};
    }

    // Editable text: a change stands only where the picker takes it as typed or pasted text.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // The change is made on a copy, so a refused one leaves the shown text as it was.
        // Replacing offsets 3 to 5 of 24.12.2000 with 06 puts 24.06.2000 to the validator. The
        // validator takes the text by reference, so what is set is the text as it left it; an
        // Intermediate result is refused too.
        QString changed = fields()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        int position = startOffset;
        if (fields()->validator()->validate(changed, position) == QValidator::Acceptable)
            fields()->setText(changed);
    }

private:
    // The cast holds because the constructor accepts only a DatePicker.
    DatePicker *picker() const { return static_cast<DatePicker *>(widget()); }
    // Looked up at each use, and callers don't check the result, so the picker must keep a
    // QLineEdit among its children.
    QLineEdit *fields() const { return picker()->findChild<QLineEdit *>(); }
};

// Goes by the object's type, not the class name it is passed. Returning null lets Qt go on to its
// other factories.
QAccessibleInterface *DatePickerAccessibleFactory(const QString &, QObject *object)
{
    if (auto *picker = qobject_cast<DatePicker *>(object))
        return new DatePickerAccessible(picker);
    return nullptr;
}

} // namespace

// Call this before a picker is first queried: Qt caches the interface made for an object and would
// go on using the earlier one.
void InstallDatePickerAccessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(DatePickerAccessibleFactory);
}
