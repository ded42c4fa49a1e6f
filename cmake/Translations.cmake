# The .ts files are refreshed from the sources by one script, used by `./run translations` (the target
# gaugefetch_lupdate) and, on copies, by the check that every text is translated (tests/).
set(GAUGEFETCH_LUPDATE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/UpdateTranslations.cmake)
set(GAUGEFETCH_LUPDATE $<TARGET_FILE:Qt6::lupdate>)
list(TRANSFORM GAUGEFETCH_TS_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE gaugefetch_ts_paths)
list(JOIN gaugefetch_ts_paths "," gaugefetch_ts_list)
add_custom_target(gaugefetch_lupdate
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${GAUGEFETCH_LUPDATE} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
            -DTS_FILES=${gaugefetch_ts_list} -P ${GAUGEFETCH_LUPDATE_SCRIPT}
    COMMENT "Refreshing the translations from the sources" VERBATIM)
