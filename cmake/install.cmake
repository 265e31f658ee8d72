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

# Screenshots of the real game, taken headless from the run folder.
set(SCREENSHOT_LEVELS 1 14 35)
set(SCREENSHOT_DIR "${PACKAGING_BUILD}/screenshots")
set(SCREENSHOTS "")
set(ZORVINKS_SCREENSHOT_XML "")
set(screenshot_kind "default")
foreach(level IN LISTS SCREENSHOT_LEVELS)
  list(APPEND SCREENSHOTS "${SCREENSHOT_DIR}/level${level}.png")
  string(APPEND ZORVINKS_SCREENSHOT_XML
    "    <screenshot type=\"${screenshot_kind}\">\n"
    "      <caption>Level ${level}</caption>\n"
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
install(FILES "${MANUAL}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The Debian package's control file; scripts/make-deb.sh adds the
# dependencies it derives from the installed program.
configure_file("${PACKAGING_SOURCE}/deb-control.in" "${PACKAGING_BUILD}/deb-control" @ONLY)
