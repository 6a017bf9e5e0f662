#!/bin/sh
# Reads the window program through the accessibility bus as a screen reader does, after adding
# a date with the picker and the add button's accessible action, and checks what a
# screen-reader user is told of each control and of the chart.
# Usage: accessibility_tree_test.sh PROGRAM
set -eu
scripts=$(dirname "$0")/../scripts
tree=$("$scripts/with-accessibility-bus.sh" "$scripts/read-accessibility-tree.py" "$1" \
    --date 05.07.1985 --help-window 2>/dev/null)
printf '%s\n' "$tree"

status=0
expect() {
    printf '%s\n' "$tree" | grep -qxF -- "$1" || { echo "missing: $1"; status=1; }
}
expect "    [spin button] 'Дата рождения'  labelled by 'Дата рождения'"
expect "    [chart] 'График 05.07.1985'  description 'Произведение 1006395\nОтметки: 0; 11 - 1996г.; 20 - 2005г.; 30 - 2015г.; 46 - 2031г.; 53 - 2038г.; 69 - 2054г.; 75 - 2060г.\nСреднее: ЖУ 3.4'"
expect "    [list] 'Список дат'"
expect "      [list item] '05.07.1985'"
expect "    [push button] 'добавить в список'  description 'добавить в список'"
expect "    [push button] 'удалить из списка'  description 'удалить из списка'"
expect "    [push button] 'очистить список'  description 'очистить список'"
expect "    [push button] 'справка'  description 'справка'"
expect "    [push button] 'Ok'"
expect "      [label] 'Страница справки'"
expect "  object:property-change:accessible-name: 'График 05.07.1985'"
expect "  object:property-change:accessible-description: 'График 05.07.1985'"
exit $status
