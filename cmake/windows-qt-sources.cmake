# With no Qt built for Windows at hand, the window program's sources with Windows-only code are
# at least compiled for Windows against the Qt headers of this machine, checking their syntax
# and types (not linked, not run): Qt's headers are the same for every platform but for a few
# configuration files.
find_path(TARVENIS_HOST_QT_HEADERS QtCore/qglobal.h
    PATHS /usr/include/${CMAKE_LIBRARY_ARCHITECTURE}/qt6 /usr/include/x86_64-linux-gnu/qt6
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARVENIS_HOST_QT_HEADERS)
    message(STATUS "No Qt headers on this machine: the Windows-only window sources are not checked")
    return()
endif()
set(windows_only_sources
    src/platform/windowssettingsfilter.cpp
    src/platform/numberformat.cpp
    src/platform/errorreport.cpp
    src/platform/filedialogs.cpp
    src/platform/regularfile.cpp
    src/platform/savefile.cpp
    src/platform/windowserror.cpp)
set(checks)
foreach(source ${windows_only_sources})
    get_filename_component(name ${source} NAME_WE)
    set(stamp ${PROJECT_BINARY_DIR}/windows-qt-sources/${name}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
                -I${PROJECT_SOURCE_DIR}/src -isystem ${TARVENIS_HOST_QT_HEADERS}
                -isystem ${TARVENIS_HOST_QT_HEADERS}/QtCore -isystem ${TARVENIS_HOST_QT_HEADERS}/QtGui
                -isystem ${TARVENIS_HOST_QT_HEADERS}/QtWidgets ${PROJECT_SOURCE_DIR}/${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        COMMENT "Compiling ${source} for Windows against Qt's headers"
        VERBATIM)
    list(APPEND checks ${stamp})
endforeach()
add_custom_target(windows_qt_sources ALL DEPENDS ${checks})
