# What `make install` puts under the prefix (and `make deb` packs): the
# program, its read-only data, the desktop entry, the icon in the hicolor
# theme, the AppStream metainfo with screenshots and the manual page. The
# players' own files never go here; the game keeps them in each home.
set(ZORVINKS_APP_ID "io.github.zorvinks.Zorvinks")
set(PACKAGING_SOURCE "${PROJECT_SOURCE_DIR}/packaging")
set(PACKAGING_BUILD "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${PACKAGING_BUILD}")

# The icon: our own drawing, rendered at the sizes desktops ask for.
set(ICON_SVG "${PACKAGING_BUILD}/${ZORVINKS_APP_ID}.svg")
set(ICON_SIZES 64 128 256)
set(ICON_PNGS "")
add_custom_command(OUTPUT "${ICON_SVG}"
  COMMAND "${PYTHON3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/art/app_icon.py" "${ICON_SVG}"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/app_icon.py" "${PROJECT_SOURCE_DIR}/tools/art/svgkit.py"
          "${PROJECT_SOURCE_DIR}/tools/art/pieces.py" "${PROJECT_SOURCE_DIR}/tools/art/walkers.py"
  COMMENT "Drawing the desktop icon"
  VERBATIM)
foreach(size IN LISTS ICON_SIZES)
  set(png "${PACKAGING_BUILD}/icon-${size}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${RSVG_CONVERT_EXECUTABLE}" --width=${size} --height=${size} --format=png
            -o "${png}" "${ICON_SVG}"
    DEPENDS "${ICON_SVG}"
    VERBATIM)
  list(APPEND ICON_PNGS "${png}")
endforeach()

# Screenshots of the real game, taken headless from the run folder, each
# with a caption in every language of the game (the metainfo's languages).
set(SCREENSHOT_LEVELS 1 14 35)
set(CAPTION_LANGUAGES de es fr it)
set(CAPTION_1 "Level 1: one arrow turns the walkers towards their base")
set(CAPTION_1_de "Level 1: Ein Pfeil lenkt die Wanderer zu ihrer Basis")
set(CAPTION_1_es "Nivel 1: una flecha lleva a los caminantes a su base")
set(CAPTION_1_fr "Niveau 1 : une flèche guide les marcheurs vers leur base")
set(CAPTION_1_it "Livello 1: una freccia porta i camminatori alla loro base")
set(CAPTION_14 "Level 14: the walkers pick up treasure on a winding road")
set(CAPTION_14_de "Level 14: Die Wanderer sammeln Schätze auf einem kurvigen Weg")
set(CAPTION_14_es "Nivel 14: los caminantes recogen tesoros en un camino sinuoso")
set(CAPTION_14_fr "Niveau 14 : les marcheurs ramassent des trésors sur une route sinueuse")
set(CAPTION_14_it "Livello 14: i camminatori raccolgono tesori su una strada tortuosa")
set(CAPTION_35 "Level 35: send walkers down both branches to paint them")
set(CAPTION_35_de "Level 35: Schicke Wanderer über beide Zweige, um sie zu bemalen")
set(CAPTION_35_es "Nivel 35: envía caminantes por ambas ramas para pintarlas")
set(CAPTION_35_fr "Niveau 35 : envoie des marcheurs sur les deux branches pour les peindre")
set(CAPTION_35_it "Livello 35: manda camminatori su entrambi i rami per dipingerli")
set(SCREENSHOT_DIR "${PACKAGING_BUILD}/screenshots")
set(SCREENSHOTS "")
set(ZORVINKS_SCREENSHOT_XML "")
set(screenshot_kind "default")
foreach(level IN LISTS SCREENSHOT_LEVELS)
  list(APPEND SCREENSHOTS "${SCREENSHOT_DIR}/level${level}.png")
  string(APPEND ZORVINKS_SCREENSHOT_XML
    "    <screenshot type=\"${screenshot_kind}\">\n"
    "      <caption>${CAPTION_${level}}</caption>\n")
  foreach(language IN LISTS CAPTION_LANGUAGES)
    string(APPEND ZORVINKS_SCREENSHOT_XML
      "      <caption xml:lang=\"${language}\">${CAPTION_${level}_${language}}</caption>\n")
  endforeach()
  string(APPEND ZORVINKS_SCREENSHOT_XML
    "      <image type=\"source\" width=\"640\" height=\"480\">"
    "https://zorvinks.github.io/screenshots/level${level}.png</image>\n"
    "    </screenshot>\n")
  set(screenshot_kind "extra")
endforeach()
string(STRIP "${ZORVINKS_SCREENSHOT_XML}" ZORVINKS_SCREENSHOT_XML)
add_custom_command(OUTPUT ${SCREENSHOTS}
  COMMAND sh "${PACKAGING_SOURCE}/take-screenshots.sh" "$<TARGET_FILE:zorvinks>"
          "${ZORVINKS_RUN_DIR}" "${CMAKE_BINARY_DIR}/solutions" "${SCREENSHOT_DIR}"
          ${SCREENSHOT_LEVELS}
  DEPENDS zorvinks content "${PACKAGING_SOURCE}/take-screenshots.sh"
  COMMENT "Taking the screenshots"
  VERBATIM)

set(METAINFO "${PACKAGING_BUILD}/${ZORVINKS_APP_ID}.metainfo.xml")
configure_file("${PACKAGING_SOURCE}/${ZORVINKS_APP_ID}.metainfo.xml.in" "${METAINFO}" @ONLY)
set(MANUAL "${PACKAGING_BUILD}/zorvinks.6")
configure_file("${PACKAGING_SOURCE}/zorvinks.6.in" "${MANUAL}" @ONLY)

add_custom_target(install-files ALL DEPENDS "${ICON_SVG}" ${ICON_PNGS} ${SCREENSHOTS})

install(TARGETS zorvinks RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# Everything but the players' files and the logs of development runs.
install(DIRECTORY "${ZORVINKS_RUN_DIR}/maps" "${ZORVINKS_RUN_DIR}/gfx" "${ZORVINKS_RUN_DIR}/music"
                  "${ZORVINKS_RUN_DIR}/game" "${ZORVINKS_RUN_DIR}/solutions"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/zorvinks"
  PATTERN "*_log.txt" EXCLUDE
  PATTERN "*.tmp*" EXCLUDE)
install(FILES "${PACKAGING_SOURCE}/${ZORVINKS_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size IN LISTS ICON_SIZES)
  install(FILES "${PACKAGING_BUILD}/icon-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${ZORVINKS_APP_ID}.png")
endforeach()
install(FILES "${ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES ${SCREENSHOTS} DESTINATION "${CMAKE_INSTALL_DOCDIR}/screenshots")
# The licences travel with the game: which part is under which, the code's
# and the content's. (The Debian package says it all in its copyright file.)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_SOURCE_DIR}/COPYING"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/content/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
  RENAME "LICENSE.content")
install(FILES "${MANUAL}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The Debian package's version is the top entry of its changelog, which
# must be for this version of the game: a new version needs its entry (and
# its release in the metainfo) before it can be packaged.
set(DEB_CHANGELOG "${PACKAGING_SOURCE}/changelog.Debian")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${DEB_CHANGELOG}")
file(STRINGS "${DEB_CHANGELOG}" DEB_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT DEB_CHANGELOG_TOP MATCHES "^zorvinks \\(${PROJECT_VERSION}-([0-9]+)\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian: the top entry is not for version "
                      "${PROJECT_VERSION}: ${DEB_CHANGELOG_TOP}")
endif()
set(ZORVINKS_DEB_VERSION "${PROJECT_VERSION}-${CMAKE_MATCH_1}")

# The Debian package's control file; scripts/make-deb.sh adds the
# dependencies it derives from the installed program, the copyright file
# and the changelog.
configure_file("${PACKAGING_SOURCE}/deb-control.in" "${PACKAGING_BUILD}/deb-control" @ONLY)
