# gaugefetch_keep_off_windows(TARGET [ALSO module...]): before TARGET compiles, its sources are checked for
# includes of Qt headers beyond Core, SerialPort (and the modules ALSO names) and of window code
# (CheckLogicIncludes.cmake); one is enough to fail the build, naming the file and line.
set(GAUGEFETCH_QT_HEADERS ${QT6_INSTALL_HEADERS})
if(NOT IS_ABSOLUTE "${GAUGEFETCH_QT_HEADERS}")
    set(GAUGEFETCH_QT_HEADERS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
endif()
set(GAUGEFETCH_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLogicIncludes.cmake)

function(gaugefetch_keep_off_windows target)
    cmake_parse_arguments(K "" "" "ALSO" ${ARGN})
    list(JOIN K_ALSO "," also)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(absolute)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        list(APPEND absolute ${path})
    endforeach()
    list(JOIN absolute "\n" lines)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_boundary.stamp)
    file(GENERATE OUTPUT ${list_file} CONTENT "${lines}\n")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${list_file} -DQT_HEADERS=${GAUGEFETCH_QT_HEADERS}
                -DALSO_ALLOWED=${also} -DTARGET=${target} -P ${GAUGEFETCH_INCLUDE_CHECK}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${absolute} ${list_file} ${GAUGEFETCH_INCLUDE_CHECK}
        COMMENT "Checking that ${target} includes no window headers" VERBATIM)
    add_custom_target(${target}_boundary DEPENDS ${stamp})
    add_dependencies(${target} ${target}_boundary)
endfunction()
