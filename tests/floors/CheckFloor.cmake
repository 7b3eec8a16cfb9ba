# Checks one floor of the program; run by ctest as
#   cmake -DFLOOR=board -DPLAIN=ON -DSOURCE_DIR=<project> -DBINARY_DIR=<build>
#         -DDESCRIPTION=<floors.cmake> -DCOMPILER=<c++> -P CheckFloor.cmake
#
# 1. Every header and source of the floor's folder is preprocessed alone with the include paths
#    the build gives the floor's library: an include of a floor it does not link is not found.
# 2. For a PLAIN floor: no header from outside the project reached that way may belong to SFML,
#    GTK (and the libraries it brings) or X11, and neither may any library the floor links,
#    directly or through the floors below it.
cmake_minimum_required(VERSION 3.25)
include(${DESCRIPTION})

set(target quendrel_${FLOOR})
set(folder ${SOURCE_DIR}/${FLOOR})
set(problems "")

# Names of the window library, GTK and its family, and X11, as they appear in library names
# (sfml-graphics, PkgConfig::GTKMM, X11::X11) and header paths (/usr/include/SFML/...,
# /usr/include/gtkmm-3.0/..., /usr/include/X11/...), compared in lower case.
set(forbidden "(^|[^a-z0-9])(sfml|gtk|gdk|glib|gio|atk|pango|cairo|sigc|x11|xcb)")

if(PLAIN)
    set(seen ${target})
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue library)
        foreach(item ${links_${library}})
            string(TOLOWER "${item}" name)
            if(name MATCHES "${forbidden}")
                string(APPEND problems "  ${library} links ${item}\n")
            endif()
            if(DEFINED links_${item} AND NOT item IN_LIST seen)
                list(APPEND seen ${item})
                list(APPEND queue ${item})
            endif()
        endforeach()
    endwhile()
endif()

set(include_flags "")
foreach(directory ${includes_${target}})
    list(APPEND include_flags "-I${directory}")
endforeach()

file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
list(SORT files)
foreach(file ${files})
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -x c++ -M ${include_flags} ${file}
        RESULT_VARIABLE result OUTPUT_VARIABLE dependencies ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(APPEND problems "  ${shown} includes what ${FLOOR} cannot reach:\n${errors}\n")
        continue()
    endif()
    if(NOT PLAIN)
        continue()
    endif()
    string(REPLACE "\\\n" " " dependencies "${dependencies}")
    separate_arguments(dependencies UNIX_COMMAND "${dependencies}")
    list(POP_FRONT dependencies)  # the name of the object file
    foreach(header ${dependencies})
        string(FIND "${header}" "${SOURCE_DIR}/" in_sources)
        string(FIND "${header}" "${BINARY_DIR}/" in_build)
        if(in_sources EQUAL 0 OR in_build EQUAL 0)
            continue()
        endif()
        string(TOLOWER "${header}" name)
        if(name MATCHES "${forbidden}")
            string(APPEND problems "  ${shown} reaches ${header}\n")
        endif()
    endforeach()
endforeach()

list(LENGTH files count)
if(problems)
    message(FATAL_ERROR "The ${FLOOR} floor steps out of its bounds:\n${problems}")
endif()
message(STATUS "${FLOOR}: ${count} files include only what the floor may use")
