# What `cmake --install` puts under the prefix: the game, its assets (with the build's
# rasterised sprites), the desktop entry, the icons, the AppStream metainfo, the man page and
# the copyright and changelog.
# The binary, in <prefix>/games, finds <prefix>/share/dragonguard from its own place.
include(GNUInstallDirs)

set(DG_APPSTREAM_ID "io.github.dragonguard.Dragonguard" CACHE STRING "AppStream component id")
set(DG_SCREENSHOT_URL "https://dragonguard.github.io/screenshots" CACHE STRING
    "Where the screenshots named in the AppStream metainfo are published")
set(DG_ICON_SIZES 48 64 128 256 512)
set(dg_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(dg_packaged ${CMAKE_BINARY_DIR}/packaging)

# PNG icons of every size from the one SVG, like the sprites.
set(dg_icon_pngs "")
foreach(size IN LISTS DG_ICON_SIZES)
  set(png ${dg_packaged}/icons/${size}x${size}/dragonguard.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dg_packaged}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${dg_packaging}/dragonguard.svg -o ${png}
    DEPENDS ${dg_packaging}/dragonguard.svg
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND dg_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${dg_icon_pngs})

# The man page and the changelog go compressed, as Debian keeps them.
foreach(doc dragonguard.6 changelog)
  add_custom_command(
    OUTPUT ${dg_packaged}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${dg_packaging}/${doc} ${dg_packaged}/${doc}
    COMMAND gzip -9nf ${dg_packaged}/${doc}
    DEPENDS ${dg_packaging}/${doc}
    VERBATIM)
endforeach()
add_custom_target(docs ALL DEPENDS ${dg_packaged}/dragonguard.6.gz ${dg_packaged}/changelog.gz)

configure_file(${dg_packaging}/dragonguard.metainfo.xml.in ${dg_packaged}/${DG_APPSTREAM_ID}.metainfo.xml @ONLY)

# Debian keeps games in <prefix>/games (on every user's PATH); `bin` suits a prefix like ~/.local.
set(DG_INSTALL_GAMESDIR games CACHE STRING "Folder below the prefix for the game's binary (games or bin)")
install(TARGETS dragonguard RUNTIME DESTINATION ${DG_INSTALL_GAMESDIR})
# The SVG sources of the sprites stay behind: the game reads their PNGs.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dragonguard
        PATTERN art EXCLUDE)
install(DIRECTORY ${DG_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dragonguard)
install(FILES ${dg_packaging}/dragonguard.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dg_packaging}/dragonguard.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dg_packaged}/${DG_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dg_packaged}/dragonguard.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dg_packaging}/copyright ${dg_packaged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
