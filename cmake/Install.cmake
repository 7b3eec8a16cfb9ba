# Installs the program as a desktop program, and packs the same files into a Debian package
# (`cpack -G DEB` in the build folder).
#
# The program reads settings.ini from the folder of its executable, so both live in a folder of
# their own under libexec, and the command on PATH is a relative link to the executable (the
# program resolves the link through /proc/self/exe and still finds its settings).

set(QUENDREL_APP_ID org.quendrel.CompanionApp)
set(QUENDREL_PACKAGE quendrel-companion-app)
set(QUENDREL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/${QUENDREL_PACKAGE})
set(QUENDREL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QUENDREL_PACKAGE})
set(QUENDREL_FONT_LICENSE "/usr/share/doc/fonts-open-sans/copyright" CACHE FILEPATH
    "Licence of the embedded font, installed with the program")

install(TARGETS VedidaraRivazirorAdi RUNTIME DESTINATION ${QUENDREL_PROGRAM_DIR})
install(FILES res/settings.ini DESTINATION ${QUENDREL_PROGRAM_DIR})
file(RELATIVE_PATH link_target ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QUENDREL_PROGRAM_DIR}/VedidaraRivazirorAdi)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ${link_target} ${CMAKE_BINARY_DIR}/install/VedidaraRivazirorAdi SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/VedidaraRivazirorAdi DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry and the metainfo with the name and summary in every language of po/.
set(QUENDREL_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/packaging/${QUENDREL_APP_ID}.desktop)
set(QUENDREL_METAINFO ${CMAKE_BINARY_DIR}/packaging/${QUENDREL_APP_ID}.metainfo.xml)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
quendrel_translate_file(TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/${QUENDREL_APP_ID}.desktop
                        OUTPUT ${QUENDREL_DESKTOP_ENTRY} KIND desktop)
quendrel_translate_file(TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/${QUENDREL_APP_ID}.metainfo.xml
                        OUTPUT ${QUENDREL_METAINFO} KIND xml)
add_custom_target(translated_packaging ALL DEPENDS ${QUENDREL_DESKTOP_ENTRY} ${QUENDREL_METAINFO})
install(FILES ${QUENDREL_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${QUENDREL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
foreach(size 32 48 128 256)
    install(FILES res/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QUENDREL_APP_ID}.png)
endforeach()
install(FILES res/icon.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${QUENDREL_APP_ID}.svg)

# The font is carried inside the executable, so its licence goes with it.
if(NOT EXISTS ${QUENDREL_FONT_LICENSE})
    message(FATAL_ERROR "Licence of the embedded font not found: ${QUENDREL_FONT_LICENSE}")
endif()
install(FILES ${QUENDREL_FONT_LICENSE} DESTINATION ${QUENDREL_DOC_DIR} RENAME copyright.open-sans)
install(FILES README.md DESTINATION ${QUENDREL_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUENDREL_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Quendrel Companion App developers")
set(CPACK_PACKAGE_CONTACT "Quendrel Companion App developers <quendrel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Score-keeping companion for the Quendrel board game")
set(CPACK_PACKAGE_DESCRIPTION "Mirrors the board of a four-player Quendrel game, keeps each \
bunny's Fiefs and score, scores the Parchment cards at the end and names the winner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
