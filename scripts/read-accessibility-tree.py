#!/usr/bin/python3
"""Reads the window program as a screen reader does, through the accessibility bus (AT-SPI).

Starts the program, optionally adds dates to its list the way a screen-reader user can (the
date typed into the picker, the add button pressed through its accessible action), prints the
accessible tree of its windows, and lists the change events that the chart sent.

Run it inside scripts/with-accessibility-bus.sh (or on a desktop whose accessibility is on):
    scripts/with-accessibility-bus.sh scripts/read-accessibility-tree.py \\
        build/debug/src/app/tarvenis --date 05.07.1985
"""

import argparse
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ADD_BUTTON = "добавить в список"
HELP_BUTTON = "справка"


def wait_for(condition, seconds=15):
    """Runs the bus's events until condition() holds; False when the time runs out."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return False


def application_named(name):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == name:
            return application
    return None


def find(root, role, name=None):
    """The first object under root with the role name (and accessible name, if given)."""
    return pyatspi.findDescendant(
        root, lambda o: o.getRoleName() == role and (name is None or o.name == name))


def press(button):
    action = button.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return
    sys.exit("'%s' has no Press action" % button.name)


def add_date(window, date):
    picker = find(window, "spin button", "Дата рождения")
    picker.queryEditableText().setTextContents(date)
    press(find(window, "push button", ADD_BUTTON))
    if not wait_for(lambda: find(window, "chart", "График " + date)):
        sys.exit("the chart never showed " + date)


def describe(accessible, depth=0):
    line = "%s[%s] %r" % ("  " * depth, accessible.getRoleName(), accessible.name)
    if accessible.description:
        line += "  description %r" % accessible.description
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            line += "  labelled by %r" % relation.getTarget(0).name
    print(line)
    for child in accessible:
        if child is not None:
            describe(child, depth + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the window program to start")
    parser.add_argument("--date", action="append", default=[],
                        help="a date (dd.MM.yyyy) to add to the list; may be repeated")
    parser.add_argument("--help-window", action="store_true",
                        help="open the help window too, and read it")
    arguments = parser.parse_args()

    events = []

    def note_chart_event(event):
        if event.source.getRoleName() == "chart":
            events.append("%s: %r" % (event.type, event.source.name))

    pyatspi.Registry.registerEventListener(note_chart_event, "object:property-change")

    program = subprocess.Popen([arguments.program])
    try:
        name = os.path.basename(arguments.program)
        application = wait_for(lambda: application_named(name))
        if not application:
            sys.exit("%s never appeared on the accessibility bus" % name)
        window = wait_for(lambda: application.childCount and application[0])
        for date in arguments.date:
            add_date(window, date)
        if arguments.date:
            # The description's change comes after the name's; a busy machine may not have
            # delivered it yet.
            last = "description: %r" % ("График " + arguments.date[-1])
            wait_for(lambda: any(event.endswith(last) for event in events))
        if arguments.help_window:
            press(find(window, "push button", HELP_BUTTON))
            wait_for(lambda: application.childCount > 1
                     and find(application[1], "push button", "Ok"))
        describe(application)
        print("chart events:")
        for event in events:
            print("  " + event)
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    main()
