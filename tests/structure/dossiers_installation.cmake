# Fails when an install rule names its folder itself ("bin", "share/man") instead of the
# GNUInstallDirs variable the user can set (CMAKE_INSTALL_BINDIR...). Run as
#   cmake -DRACINE=<source tree> -P dossiers_installation.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT RACINE)
  message(FATAL_ERROR "RACINE is not set")
endif()

file(GLOB_RECURSE fichiers RELATIVE ${RACINE} ${RACINE}/CMakeLists.txt ${RACINE}/*.cmake)
list(FILTER fichiers EXCLUDE REGEX "^(build|tests/structure)/")
set(fautes "")
foreach(fichier IN LISTS fichiers)
  file(STRINGS ${RACINE}/${fichier} lignes REGEX "DESTINATION")
  foreach(ligne IN LISTS lignes)
    string(REGEX MATCHALL "DESTINATION[ \t]+[^ \t)]+" destinations "${ligne}")
    foreach(d IN LISTS destinations)
      string(REGEX REPLACE "^DESTINATION[ \t]+" "" dossier "${d}")
      # TABRELLE_DOCDIR is CMAKE_INSTALL_DATADIR/doc/tabrelle.
      if(NOT dossier MATCHES "^\\$\\{(CMAKE_INSTALL_[A-Z]+DIR|TABRELLE_DOCDIR)\\}")
        string(APPEND fautes "\n  ${fichier}: DESTINATION ${dossier}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fautes)
  message(FATAL_ERROR "install folders not from GNUInstallDirs:${fautes}")
endif()
message(STATUS "every install folder comes from GNUInstallDirs")
