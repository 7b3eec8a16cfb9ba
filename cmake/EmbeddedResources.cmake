# Links files into a target as resources found by kind and numeric id (see common/ResourceData.h).
# embed_resources(TARGET target RESOURCES kind id file [kind id file ...])
# Several files of the same kind and id make a group, such as an icon at several sizes.
# A kind written as kind:language (Png:de) is made for that language only.
# A file that does not exist and that the build does not make is left out: looking it up then
# finds nothing.
function(embed_resources)
    cmake_parse_arguments(ARG "" "TARGET" "RESOURCES" ${ARGN})
    set(declarations "")
    set(entries "")
    set(sources "")
    list(LENGTH ARG_RESOURCES count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 3)
        math(EXPR id_index "${index} + 1")
        math(EXPR file_index "${index} + 2")
        list(GET ARG_RESOURCES ${index} kind)
        list(GET ARG_RESOURCES ${id_index} id)
        list(GET ARG_RESOURCES ${file_index} file)
        set(language "")
        if(kind MATCHES "^([A-Za-z]+):(.+)$")
            set(kind ${CMAKE_MATCH_1})
            set(language ${CMAKE_MATCH_2})
        endif()
        get_source_file_property(generated "${file}" GENERATED)
        if(NOT EXISTS "${file}" AND NOT generated)
            message(STATUS "Resource ${kind} ${id} ${language} not found (${file}); built without it")
            continue()
        endif()
        math(EXPR number "${index} / 3")
        string(MAKE_C_IDENTIFIER "resource_${number}_${kind}_${id}_${language}" symbol)
        set(output "${CMAKE_CURRENT_BINARY_DIR}/resources/${symbol}.cpp")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DSYMBOL=${symbol}
                    -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
            DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
            COMMENT "Embedding ${file}")
        list(APPEND sources "${output}")
        string(APPEND declarations
            "extern const unsigned char ${symbol}[];\nextern const std::size_t ${symbol}_size;\n")
        string(APPEND entries
            "    {ResourceKind::${kind}, ResourceId{${id}}, \"${language}\", ${symbol}, ${symbol}_size},\n")
    endforeach()
    set(registry "${CMAKE_CURRENT_BINARY_DIR}/resources/ResourceRegistry.cpp")
    file(CONFIGURE OUTPUT "${registry}" CONTENT
"#include \"common/ResourceRegistry.h\"

@declarations@
const EmbeddedResource kEmbeddedResources[] = {
@entries@    {ResourceKind::Png, ResourceId::kNone, \"\", nullptr, 0},
};
const std::size_t kEmbeddedResourceCount = sizeof(kEmbeddedResources) / sizeof(kEmbeddedResources[0]) - 1;
" @ONLY)
    target_sources(${ARG_TARGET} PRIVATE ${sources} "${registry}")
endfunction()
