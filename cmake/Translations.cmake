# The translations: po/LINGUAS names the languages, po/<language>.po holds each one's texts.
# Every catalogue is compiled (msgfmt, which also checks that each translation keeps the
# placeholders of its English text) and embedded with the pictures drawn in its language, and
# the desktop entry and the AppStream metainfo get the translated name and summary.
find_program(QUENDREL_MSGFMT msgfmt REQUIRED)

file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS linguas REGEX "^[^#]")
set(QUENDREL_LANGUAGES "")
foreach(line ${linguas})
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(APPEND QUENDREL_LANGUAGES ${words})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)

# The resources of every language, as embed_resources takes them: the compiled catalogue and
# the board picture and sprite atlas drawn in that language (res/<language>/), at both sizes.
set(QUENDREL_LANGUAGE_RESOURCES "")
foreach(language ${QUENDREL_LANGUAGES})
    set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
    set(mo ${CMAKE_BINARY_DIR}/locale/${language}.mo)
    add_custom_command(
        OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale
        COMMAND ${QUENDREL_MSGFMT} --check -o ${mo} ${po}
        DEPENDS ${po}
        COMMENT "Compiling the ${language} catalogue")
    list(APPEND QUENDREL_LANGUAGE_RESOURCES
        MessageCatalogue:${language} 1 ${mo}
        Png:${language} 133 ${PROJECT_SOURCE_DIR}/res/${language}/board.png
        Png:${language} 134 ${PROJECT_SOURCE_DIR}/res/${language}/atlas.png
        Png:${language} 233 ${PROJECT_SOURCE_DIR}/res/${language}/board-2x.png
        Png:${language} 234 ${PROJECT_SOURCE_DIR}/res/${language}/atlas-2x.png)
endforeach()

# quendrel_translate_file(TEMPLATE file OUTPUT file KIND desktop|xml): the file with every
# language's translations merged in, as msgfmt --desktop or --xml writes it.
function(quendrel_translate_file)
    cmake_parse_arguments(ARG "" "TEMPLATE;OUTPUT;KIND" "" ${ARGN})
    set(catalogues "")
    foreach(language ${QUENDREL_LANGUAGES})
        list(APPEND catalogues ${PROJECT_SOURCE_DIR}/po/${language}.po)
    endforeach()
    add_custom_command(
        OUTPUT ${ARG_OUTPUT}
        COMMAND ${QUENDREL_MSGFMT} --${ARG_KIND} --template=${ARG_TEMPLATE}
                -d ${PROJECT_SOURCE_DIR}/po -o ${ARG_OUTPUT}
        DEPENDS ${ARG_TEMPLATE} ${catalogues} ${PROJECT_SOURCE_DIR}/po/LINGUAS
        COMMENT "Translating ${ARG_TEMPLATE}")
endfunction()
