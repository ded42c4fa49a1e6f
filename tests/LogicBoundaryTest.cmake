# Runs the include check on one fixture per case: each refused include must fail the check, named by file and
# line; each allowed one must pass. cmake -DCHECK=... -DQT_HEADERS=... -DWORK=<scratch folder> -P this file
cmake_minimum_required(VERSION 3.21)
set(cases
    "refused|#include <QtWidgets/QMessageBox>"
    "refused|#include <QMessageBox>"
    "refused|#include <QWidget>"
    "refused|#include <qwidget.h>"
    "refused|  #  include <QtWidgets>"
    "refused|#include <qcustomplot.h>"
    "refused|#include <QtPrintSupport/QPrinter>"
    "refused|#include <QColor>"
    "refused|#include \"download/window/DownloadWindow.h\""
    "refused|#include \"window/LayoutUnits.h\""
    "allowed|#include <QString>"
    "allowed|#include <QtCore/QObject>"
    "allowed|#include <qstring.h>"
    "allowed|#include <QSerialPort>"
    "allowed|#include <QtSerialPort/QSerialPortInfo>"
    "allowed|#include <map>"
    "allowed|#include <sys/stat.h>"
    "allowed|#include \"download/DataFile.h\""
    "allowed|// #include <QWidget> was here once")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
set(index 0)
foreach(case IN LISTS cases)
    math(EXPR index "${index} + 1")
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} expected)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${case}" ${start} -1 line)
    set(fixture "${WORK}/case${index}.cpp")
    # The include on line 3, behind an allowed one: the report must name the right line.
    file(WRITE "${fixture}" "#pragma once\n#include <QList>\n${line}\n")
    file(WRITE "${WORK}/case${index}.txt" "${fixture}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${WORK}/case${index}.txt -DQT_HEADERS=${QT_HEADERS}
                            -P ${CHECK}
                    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake wraps long messages to its own width: a long build path breaks the report across lines.
    string(REGEX REPLACE "[ \n]+" " " flat "${output}")
    string(FIND "${flat}" "case${index}.cpp:3: includes" named)
    if(expected STREQUAL "refused" AND (code EQUAL 0 OR named EQUAL -1))
        string(APPEND failures "not refused by file and line: ${line}\n${output}\n")
    elseif(expected STREQUAL "allowed" AND NOT code EQUAL 0)
        string(APPEND failures "refused, though allowed: ${line}\n${output}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${index} cases as expected")
