# The Debian packages (`./run package`): the program and the simulator, with what a desktop and Debian expect
# beside them.
include(GNUInstallDirs)
install(TARGETS gaugefetch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The simulator is for tests and demonstrations: a package of its own, not part of the user's.
if(UNIX)
    install(TARGETS kl460-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT simulator)
endif()
# The menu entry, and a hidden one that file managers offer to draw a data file with.
install(FILES packaging/gaugefetch.desktop packaging/gaugefetch-plot.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES packaging/example.gaugefetch.gaugefetch.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)
install(FILES packaging/icons/gaugefetch.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT program)
# The PNG sizes are drawn from the SVG at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(icons)
    foreach(size 16 22 24 32 48 64 128 256)
        set(folder ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons/${size}x${size})
        add_custom_command(OUTPUT ${folder}/gaugefetch.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/gaugefetch.png
                    ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icons/gaugefetch.svg
            DEPENDS packaging/icons/gaugefetch.svg VERBATIM)
        list(APPEND icons ${folder}/gaugefetch.png)
        install(FILES ${folder}/gaugefetch.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                COMPONENT program)
    endforeach()
    add_custom_target(packaging_icons ALL DEPENDS ${icons})
else()
    message(WARNING "rsvg-convert (Debian: librsvg2-bin) is missing: the program is installed without PNG icons")
    add_custom_target(packaging_icons)
endif()

# Manual pages and the changelog go compressed, as Debian wants them; each package has its own copyright
# file and changelog.
find_program(GZIP_PROGRAM gzip)
if(UNIX AND GZIP_PROGRAM)
    set(compressed)
    foreach(source gaugefetch.1 kl460-sim.1 changelog)
        set(target ${CMAKE_CURRENT_BINARY_DIR}/packaging/${source}.gz)
        add_custom_command(OUTPUT ${target}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
            COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source} > ${target}
            DEPENDS packaging/${source} VERBATIM)
        list(APPEND compressed ${target})
    endforeach()
    add_custom_target(packaging_files ALL DEPENDS ${compressed})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/gaugefetch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
            COMPONENT program)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/kl460-sim.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
            COMPONENT simulator)
    foreach(component_package program:gaugefetch simulator:kl460-sim)
        string(REPLACE ":" ";" pair ${component_package})
        list(GET pair 0 component)
        list(GET pair 1 package)
        install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
                DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
    endforeach()
endif()
install(FILES README.md packaging/README.Debian DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gaugefetch COMPONENT program)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gaugefetch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "GaugeFetch developers")
set(CPACK_PACKAGE_CONTACT "GaugeFetch developers <support@gaugefetch.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program simulator)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME gaugefetch)
# The platform plugins are loaded at run time, not linked: the library scan cannot find them.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME kl460-sim)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "download recordings from KL460 extensometer dataloggers
GaugeFetch finds a KL460-family extensometer datalogger on a serial port
(RS-232 or USB-serial), identifies it and downloads its recordings into
text files, line by line as they arrive. It has a small window for use
in the field and a command-line mode for scripts and unattended
collection, one recording at a time or a whole list over one connection.")
set(CPACK_COMPONENT_SIMULATOR_DESCRIPTION "simulated KL460 datalogger on a pseudo-terminal
kl460-sim plays a KL460 extensometer datalogger on a pseudo-terminal, so
that GaugeFetch can be tried and tested without a logger. It paces its
output like a 9600-baud line and has fault modes: a silent logger,
replies in pieces, a recording that stalls, a line that hangs up.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
