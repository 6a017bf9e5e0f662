# Tests and their discovery run the .exe files under wine, in a wine prefix of this build's own,
# made at build time: wine's first start in a new prefix takes longer than a test may, and a
# prefix of the user's own could be in any state.
set(TARVENIS_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 wine_program)
# No debug output, which would mix with the programs' standard error; no offer to install
# wine's .NET and HTML engines, which nothing here needs.
set(TARVENIS_WINE_ENVIRONMENT WINEPREFIX=${TARVENIS_WINE_PREFIX} WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml=")
if(TARVENIS_WINDOWS_QT)
    # The programs built here find Qt's DLLs and MinGW's C++ runtime in one folder of links
    # (WINEPATH takes a list whose separator CMake would split), Qt's plugins in Qt's folder, and
    # the fonts that Qt's offscreen window system reads in wine's (Tahoma among them). Wine sees
    # the machine's / as drive Z:.
    set(dll_folder ${PROJECT_BINARY_DIR}/wine-dlls)
    file(MAKE_DIRECTORY ${dll_folder})
    file(GLOB qt_dlls ${TARVENIS_WINDOWS_QT}/bin/*.dll)
    foreach(dll ${qt_dlls} ${TARVENIS_WINDOWS_RUNTIME_DLLS})
        get_filename_component(name ${dll} NAME)
        file(CREATE_LINK ${dll} ${dll_folder}/${name} SYMBOLIC)
    endforeach()
    list(APPEND TARVENIS_WINE_ENVIRONMENT WINEPATH=Z:${dll_folder}
        QT_PLUGIN_PATH=Z:${TARVENIS_WINDOWS_QT}/plugins QT_QPA_FONTDIR=Z:/usr/share/wine/fonts)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR env ${TARVENIS_WINE_ENVIRONMENT} ${CMAKE_CROSSCOMPILING_EMULATOR})

find_program(WINESERVER_PROGRAM wineserver PATHS /usr/lib/wine REQUIRED)
set(wine_prefix_stamp ${PROJECT_BINARY_DIR}/wine-prefix.stamp)
add_custom_command(OUTPUT ${wine_prefix_stamp}
    COMMAND env ${TARVENIS_WINE_ENVIRONMENT} ${wine_program} wineboot --init
    # The prefix is complete once its server has written the registry and ended.
    COMMAND env ${TARVENIS_WINE_ENVIRONMENT} ${WINESERVER_PROGRAM} --wait
    COMMAND ${CMAKE_COMMAND} -E touch ${wine_prefix_stamp}
    COMMENT "Making the wine prefix for the tests"
    VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${wine_prefix_stamp})
