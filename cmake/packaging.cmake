# Installing Tabrelle: the programs and their manual pages, the desktop entry, the icons and the
# AppStream metadata, each where `cmake --install` is told to put its kind of file
# (GNUInstallDirs). The Debian package is built from debian/ with these rules.
set(TABRELLE_DATA ${PROJECT_SOURCE_DIR}/data)
set(TABRELLE_ICONE ${TABRELLE_DATA}/icons/tabrelle.svg)
set(TABRELLE_TAILLES_ICONE 16 32 48 64 128 256)
# Debian's place for a package's documents, whatever the project's name.
set(TABRELLE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tabrelle)

# The manual pages carry the project's version.
function(tabrelle_page_man programme)
  set(page ${PROJECT_BINARY_DIR}/man/${programme}.1)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${programme}.1 ${page} @ONLY)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

if(TARGET tabrelle-script)
  tabrelle_page_man(tabrelle-script)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tabrelle-script.md DESTINATION ${TABRELLE_DOCDIR})
endif()

# The licence, as Debian packages state it: SPDX id and notice in share/doc/PACKAGE/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${TABRELLE_DOCDIR})

if(NOT TARGET tabrelle)
  return()
endif()

install(TARGETS tabrelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
tabrelle_page_man(tabrelle)

# Desktops and AppStream tools look the entry, the metadata and the icon up under the id.
install(FILES ${TABRELLE_DATA}/${TABRELLE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TABRELLE_DATA}/${TABRELLE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TABRELLE_ICONE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TABRELLE_APP_ID}.svg)

# The fixed sizes are rendered from the scalable icon at build time by a small Qt tool (qt/).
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
