#!/usr/bin/python3
"""The date picker as a screen reader reads and works it through the accessibility bus (AT-SPI):
its text is the date shown, its value and range those of the field the caret stands in, and
Increase, Decrease and a value set change that field as the keys do.

Usage (inside scripts/with-accessibility-bus.sh): accessibility_picker_test.py PROGRAM
"""

import importlib.util
import os
import subprocess
import sys

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts")
spec = importlib.util.spec_from_file_location(
    "read_accessibility_tree", os.path.join(SCRIPTS, "read-accessibility-tree.py"))
tree = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tree)

# The caret's offset in each field of "dd.MM.yyyy".
FIELD_OFFSETS = {"day": 0, "month": 3, "year": 6}

# (date, field, value, minimum, maximum, action or value set, date after it)
CASES = [
    ("28.02.2001", "day", 28, 1, 28, "Increase", "28.02.2001"),
    ("28.02.2001", "day", 28, 1, 28, "Decrease", "27.02.2001"),
    ("31.01.2000", "month", 1, 1, 12, "Increase", "29.02.2000"),
    ("29.02.2000", "year", 2000, 1, 9999, "Increase", "28.02.2001"),
    ("31.01.2000", "month", 1, 1, 12, 4, "30.04.2000"),
]


def shown_text(picker):
    text = picker.queryText()
    return text.getText(0, text.characterCount)


def act(picker, name):
    action = picker.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == name:
            action.doAction(index)
            return True
    return False


def check(picker, case):
    date, field, value, minimum, maximum, change, expected = case
    failures = []
    picker.queryEditableText().setTextContents(date)
    picker.queryText().setCaretOffset(FIELD_OFFSETS[field])
    tree.wait_for(lambda: shown_text(picker) == date, 5)
    number = picker.queryValue()
    seen = (number.currentValue, number.minimumValue, number.maximumValue)
    if seen != (value, minimum, maximum):
        failures.append("value and range %r, not %r" % (seen, (value, minimum, maximum)))
    if isinstance(change, str):
        if not act(picker, change):
            failures.append("no action %s" % change)
    else:
        number.currentValue = change
    if not tree.wait_for(lambda: shown_text(picker) == expected, 5):
        failures.append("shows %r, not %r" % (shown_text(picker), expected))
    return ["%s, %s, %s: %s" % (date, field, change, failure) for failure in failures]


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        application = tree.wait_for(lambda: tree.application_named(os.path.basename(sys.argv[1])))
        if not application:
            sys.exit("the program never appeared on the accessibility bus")
        window = tree.wait_for(lambda: application.childCount and application[0])
        picker = tree.find(window, "spin button", "Дата рождения")
        failures = [failure for case in CASES for failure in check(picker, case)]
    finally:
        program.terminate()
        program.wait()
    for failure in failures:
        print(failure)
    print("%d of %d cases failed" % (len({f.split(":")[0] for f in failures}), len(CASES)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
