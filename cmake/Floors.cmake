# The program is built floor by floor (docs/architecture.md): each floor is one folder of the
# project and one static library, and links only the floors below it.
#
# A floor's headers are found as "<floor>/Name.h" through an include root of its own in the build
# folder, which holds nothing but a link to the floor's folder. A target sees the roots of the
# floors it links and no others, so a lower floor that includes a higher floor's header does not
# build.

# Our own targets warn about everything -Wall and -Wextra find; CMAKE_COMPILE_WARNING_AS_ERROR
# (set by tools/test.sh) makes those warnings errors.
function(quendrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# quendrel_floor(name [PLAIN] [EXCLUDE file...] LINKS library...)
# Builds every .cpp under <name>/ but the EXCLUDEd ones into the library quendrel_<name>, which
# links the LINKS libraries for itself and for whoever links it. PLAIN marks a floor of plain C++
# that must build and run without a window, GTK or X11; tests/floors checks that it does.
function(quendrel_floor name)
    cmake_parse_arguments(ARG "PLAIN" "" "EXCLUDE;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${name}/${excluded})
    endforeach()
    set(target quendrel_${name})
    add_library(${target} STATIC ${sources})

    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    quendrel_warnings(${target})

    set_property(GLOBAL APPEND PROPERTY QUENDREL_FLOORS ${name})
    if(ARG_PLAIN)
        set_property(GLOBAL APPEND PROPERTY QUENDREL_PLAIN_FLOORS ${name})
    endif()
endfunction()
