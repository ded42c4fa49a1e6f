# cmake -DLUPDATE=lupdate -DSOURCE_DIR=dir -DTS_FILES=a.ts,b.ts [-DCOPY_TO=dir] -P UpdateTranslations.cmake
# Refreshes the .ts files from the program's sources (not the tests, tools or benchmarks). With COPY_TO the
# files are copied there first and the copies refreshed, leaving the repository's as they are.
string(REPLACE "," ";" ts_files "${TS_FILES}")
if(COPY_TO)
    file(MAKE_DIRECTORY ${COPY_TO})
    set(copies)
    foreach(ts IN LISTS ts_files)
        get_filename_component(name ${ts} NAME)
        file(COPY_FILE ${ts} ${COPY_TO}/${name})
        list(APPEND copies ${COPY_TO}/${name})
    endforeach()
    set(ts_files ${copies})
endif()
# The command line's help is not scanned: lupdate cannot read main.cpp's raw string.
set(folders about connection download i18n plot seams seriallink shell window)
execute_process(COMMAND ${LUPDATE} -silent -I ${SOURCE_DIR} -locations none -no-obsolete -source-language en
                        ${folders} -ts ${ts_files}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${rc})")
endif()
