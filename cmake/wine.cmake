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
    # (WINEPATH takes a list whose separator CMake would split; wine sees the machine's / as
    # drive Z:). Wine passes no QT_* variable on to its programs, so Qt finds the rest from where
    # its libraries are, as in an installed Qt: the plugins and, for the offscreen window system,
    # the fonts (wine's own, Tahoma among them) in the folder above them.
    set(dll_folder ${PROJECT_BINARY_DIR}/wine-dlls)
    file(MAKE_DIRECTORY ${dll_folder} ${PROJECT_BINARY_DIR}/lib)
    file(GLOB qt_dlls ${TARVENIS_WINDOWS_QT}/bin/*.dll)
    foreach(dll ${qt_dlls} ${TARVENIS_WINDOWS_RUNTIME_DLLS})
        get_filename_component(name ${dll} NAME)
        file(CREATE_LINK ${dll} ${dll_folder}/${name} SYMBOLIC)
    endforeach()
    file(CREATE_LINK ${TARVENIS_WINDOWS_QT}/plugins ${PROJECT_BINARY_DIR}/plugins SYMBOLIC)
    file(CREATE_LINK /usr/share/wine/fonts ${PROJECT_BINARY_DIR}/lib/fonts SYMBOLIC)
    list(APPEND TARVENIS_WINE_ENVIRONMENT WINEPATH=Z:${dll_folder})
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
