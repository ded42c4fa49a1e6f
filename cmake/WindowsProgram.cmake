# The Windows program: one with windows and no console of its own (it writes to the console it was started
# from), its version record, icon and manifest; and, installed beside it, what it needs at run time: the Qt
# libraries and plugins it loads, Qt's own translations, the compiler's runtime. `cmake --install` makes the
# folder the installer packs (tools/windows/build.sh).
enable_language(RC)
set_target_properties(gaugefetch PROPERTIES WIN32_EXECUTABLE ON)

# The icon, drawn from the same SVG as the Linux icons.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(GAUGEFETCH_ICO ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/gaugefetch.ico)
set(ico_layers)
foreach(size 16 24 32 48 64 256)
    set(layer ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/icon-${size}.png)
    add_custom_command(OUTPUT ${layer}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${layer}
                ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/gaugefetch.svg
        DEPENDS packaging/icons/gaugefetch.svg VERBATIM)
    list(APPEND ico_layers ${layer})
endforeach()
add_custom_command(OUTPUT ${GAUGEFETCH_ICO}
    COMMAND ${IMAGEMAGICK_CONVERT} ${ico_layers} ${GAUGEFETCH_ICO}
    DEPENDS ${ico_layers} VERBATIM)
add_custom_target(windows_icon DEPENDS ${GAUGEFETCH_ICO})

# The version record: the file and product version, Italian, and who makes it.
set(GAUGEFETCH_MANIFEST ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/gaugefetch.manifest)
configure_file(packaging/windows/gaugefetch.rc.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/gaugefetch.rc @ONLY)
target_sources(gaugefetch PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/gaugefetch.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/gaugefetch.rc PROPERTIES
                            OBJECT_DEPENDS "${GAUGEFETCH_ICO};${GAUGEFETCH_MANIFEST}")
add_dependencies(gaugefetch windows_icon)

# The installed folder: the program and its runtime side by side; qt.conf tells Qt where its parts are.
install(TARGETS gaugefetch RUNTIME DESTINATION . COMPONENT program)
set(runtime_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
# The plot's library and what it needs.
if(TARGET QCustomPlotQt6::QCustomPlotQt6)
    # Its header marks the library's symbols as imported from a DLL only when told that it is used as one.
    set_property(TARGET QCustomPlotQt6::QCustomPlotQt6 APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
                 QCUSTOMPLOT_USE_LIBRARY)
    list(APPEND runtime_libraries QCustomPlotQt6::QCustomPlotQt6 Qt6::PrintSupport)
endif()
install(IMPORTED_RUNTIME_ARTIFACTS ${runtime_libraries} RUNTIME DESTINATION . COMPONENT program)
# The platform plugins: the windows one, and the off-screen one that pictures without a window are drawn on.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
        LIBRARY DESTINATION platforms COMPONENT program)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles COMPONENT program)
# PNG is built into Qt; the plot's JPEG pictures need the plugin.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QJpegPlugin LIBRARY DESTINATION imageformats COMPONENT program)
install(FILES packaging/windows/qt.conf ${GAUGEFETCH_ICO} DESTINATION . COMPONENT program)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT program)

# Pictures drawn without a window (--png) use Qt's own font engine, which reads the fonts in the fonts folder
# beside the libraries (qt.conf), not the system's; the same family as the Linux pictures.
set(GAUGEFETCH_FONTS_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVu fonts (Debian: fonts-dejavu-core)")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${GAUGEFETCH_FONTS_DIR}/${font})
        message(FATAL_ERROR "${GAUGEFETCH_FONTS_DIR}/${font} is missing (Debian: fonts-dejavu-core)")
    endif()
    install(FILES ${GAUGEFETCH_FONTS_DIR}/${font} DESTINATION fonts COMPONENT program)
endforeach()
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts RENAME DejaVu-LICENSE.txt
        COMPONENT program)

# Qt's own texts (dialog buttons and the like) in the program's languages: the same files as Linux's.
set(GAUGEFETCH_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Qt's own .qm translations")
foreach(language it de)
    set(qm ${GAUGEFETCH_QT_TRANSLATIONS_DIR}/qtbase_${language}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm} is missing (Debian: qt6-translations-l10n)")
    endif()
    install(FILES ${qm} DESTINATION translations COMPONENT program)
endforeach()

# The compiler's runtime libraries, which the program and Qt are linked against.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${library} is")
    endif()
    file(REAL_PATH ${path} path)
    install(FILES ${path} DESTINATION . COMPONENT program)
endforeach()

# The same program built as a console program, for the tests alone (not installed): Wine passes Ctrl+C
# (SIGINT) on to console programs only, so the stop on Ctrl+C is tested through this one.
add_executable(gaugefetch-console-test main.cpp)
target_link_libraries(gaugefetch-console-test PRIVATE gaugefetch_logic gaugefetch_windows)
target_compile_definitions(gaugefetch-console-test PRIVATE GAUGEFETCH_VERSION="${PROJECT_VERSION}")
