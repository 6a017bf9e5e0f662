# Qt for Windows, for the window program's cross-build: Qt's base modules built by
# scripts/windows-qt.sh from Debian's source into a cache outside the clone, with this machine's
# Qt as the host tools (moc, rcc, uic), which are of the same version. -DTARVENIS_WINDOWS_QT=...
# names another build of Qt 6.4 for MinGW-w64.
if(NOT TARVENIS_WINDOWS_QT)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-qt.sh --prefix
        OUTPUT_VARIABLE TARVENIS_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    if(NOT EXISTS ${TARVENIS_WINDOWS_QT}/.complete)
        message(FATAL_ERROR "Qt for Windows is not built yet: scripts/windows-qt.sh builds it "
            "into ${TARVENIS_WINDOWS_QT} (once; about 40 minutes on two cores). make windows "
            "runs it.")
    endif()
endif()
message(STATUS "Qt for Windows: ${TARVENIS_WINDOWS_QT}")

execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
    OUTPUT_VARIABLE host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${TARVENIS_WINDOWS_QT})

# MinGW's C++ runtime, which Qt's libraries and the program share, and the stack protector's
# library, for the programs under wine and beside the installed program.
set(TARVENIS_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(path ${path} REALPATH)
    list(APPEND TARVENIS_WINDOWS_RUNTIME_DLLS ${path})
endforeach()
