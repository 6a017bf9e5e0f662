# What tarvenis.exe needs beside it on a machine without Qt or MinGW, installed with it into bin/
# as windeployqt would put it (windeployqt has no Linux build): Qt's libraries, MinGW's C++
# runtime that they and the program share, the plugins of the Windows window system and its
# style, and Qt's Russian texts; qt.conf tells Qt that its plugins and texts are beside the
# program. PNG and XPM, the only pictures the program reads or writes, need no plugin.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(deployed)
foreach(library ${qt_libraries})
    list(APPEND deployed $<TARGET_FILE:${library}>)
endforeach()
install(FILES ${deployed} ${TARVENIS_WINDOWS_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/plugins/styles)

find_file(TARVENIS_QT_RUSSIAN qtbase_ru.qm PATHS /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${TARVENIS_QT_RUSSIAN} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
# Not beside the program in the build folder, whose Qt is elsewhere.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/deploy/qt.conf "[Paths]\nPrefix = .\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/deploy/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

# The libraries as built carry their symbols (MinGW's C++ runtime is ten times its stripped
# size); the installed ones do not need them.
install(CODE "
    file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
    foreach(library \${libraries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")
