# Installing Tabrelle: the program, its desktop entry, icons and AppStream metadata, and the
# Debian package made from them with CPack (cpack -G DEB in the build tree).
include(GNUInstallDirs)

set(TABRELLE_DATA ${PROJECT_SOURCE_DIR}/data)
set(TABRELLE_ICONE ${TABRELLE_DATA}/icons/tabrelle.svg)
set(TABRELLE_TAILLES_ICONE 16 32 48 64 128 256)

if(TARGET tabrelle)
  install(TARGETS tabrelle RUNTIME DESTINATION bin)
endif()

# Desktops and AppStream tools look the entry, the metadata and the icon up under the id.
install(FILES ${TABRELLE_DATA}/${TABRELLE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TABRELLE_DATA}/${TABRELLE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(EXISTS ${TABRELLE_ICONE})
  install(FILES ${TABRELLE_ICONE}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TABRELLE_APP_ID}.svg)
endif()

# The licence, as Debian packages state it: SPDX id and notice in share/doc/PACKAGE/copyright.
install(FILES ${TABRELLE_DATA}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrelle)

# The fixed sizes are rendered from the scalable icon at build time by a small Qt tool.
if(TARGET Qt6::Svg AND EXISTS ${TABRELLE_ICONE})
  add_executable(tabrelle_icon_render ${TABRELLE_DATA}/render_icon.cpp)
  target_link_libraries(tabrelle_icon_render PRIVATE Qt6::Gui Qt6::Svg)
  set(pngs)
  foreach(taille IN LISTS TABRELLE_TAILLES_ICONE)
    set(dossier ${PROJECT_BINARY_DIR}/icons/hicolor/${taille}x${taille}/apps)
    set(png ${dossier}/${TABRELLE_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
      COMMAND tabrelle_icon_render ${TABRELLE_ICONE} ${png} ${taille}
      DEPENDS tabrelle_icon_render ${TABRELLE_ICONE}
      COMMENT "Rendering the ${taille}x${taille} icon"
      VERBATIM)
    install(FILES ${png}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(tabrelle_icons ALL DEPENDS ${pngs})
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tabrelle")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator for middle school pupils")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tabrelle.example.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tabrelle <tabrelle@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the body.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Tabrelle is a one-window scientific calculator for school pupils. The calculation
is typed on a keypad of 36 keys or on the keyboard, drawn as mathematical notation
and evaluated again after every key with the usual priorities.")
# The fonts that stand for those of the layout, and the Qt libraries the window links:
# dpkg-shlibdeps names those with the versions the binary was linked against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue, fonts-dejavu-core")
find_program(TABRELLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TABRELLE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6gui6, libqt6svg6")
endif()
include(CPack)
