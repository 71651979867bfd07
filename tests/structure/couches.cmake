# Fails when a source includes a header of a higher layer. Run as
#   cmake -DRACINE=<source tree> -P couches.cmake
# The layers, each including only itself and those below:
#   platform <- core <- numbers <- eval <- entry <- ui <- session <- front ends (qt, runner, web).
# session is what happens around the calculator, once for every front end: only the front ends
# include it.
# The web page runs the runner's command language (runner/commands.h, runner/dump.h: no Qt)
# for its window.tabrelle.run, so web may include runner.
# platform/qt is the toolkit's side of platform: it sees platform only. tests/, bench/ and
# fuzz/ may include anything and are not walked.
cmake_minimum_required(VERSION 3.25)

if(NOT RACINE)
  message(FATAL_ERROR "RACINE is not set")
endif()

set(LOGIQUE platform core numbers eval entry ui session)
set(FRONTS qt runner web)

# The folder that `chemin` (relative to the root) belongs to, or "" for none of the layers.
function(dossier_de chemin sortie)
  if(chemin MATCHES "^platform/qt/")
    set(${sortie} platform/qt PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^[^/]+" premier "${chemin}")
  if(premier IN_LIST LOGIQUE OR premier IN_LIST FRONTS)
    set(${sortie} ${premier} PARENT_SCOPE)
  else()
    set(${sortie} "" PARENT_SCOPE)
  endif()
endfunction()

# What a folder may include.
function(permis dossier sortie)
  if(dossier STREQUAL "platform/qt")
    set(${sortie} platform platform/qt PARENT_SCOPE)
  elseif(dossier STREQUAL "qt")
    set(${sortie} ${LOGIQUE} platform/qt qt PARENT_SCOPE)
  elseif(dossier STREQUAL "runner")
    set(${sortie} ${LOGIQUE} platform/qt runner PARENT_SCOPE)
  elseif(dossier STREQUAL "web")
    set(${sortie} ${LOGIQUE} runner web PARENT_SCOPE)
  else()
    list(FIND LOGIQUE ${dossier} rang)
    list(SUBLIST LOGIQUE 0 ${rang} dessous)
    set(${sortie} ${dessous} ${dossier} PARENT_SCOPE)
  endif()
endfunction()

set(ecarts "")
set(nombre 0)
foreach(haut ${LOGIQUE} ${FRONTS})
  if(NOT IS_DIRECTORY "${RACINE}/${haut}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${RACINE}" "${RACINE}/${haut}/*.h" "${RACINE}/${haut}/*.hpp"
       "${RACINE}/${haut}/*.cpp")
  foreach(source ${sources})
    math(EXPR nombre "${nombre} + 1")
    dossier_de("${source}" dossier)
    permis("${dossier}" autorises)
    file(STRINGS "${RACINE}/${source}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(ligne ${lignes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" inclus "${ligne}")
      dossier_de("${inclus}" cible)
      # A header named without a layer folder (a generated one, a sibling) is no arrow.
      if(cible STREQUAL "" OR cible IN_LIST autorises)
        continue()
      endif()
      string(APPEND ecarts "  ${source} (${dossier}) includes ${inclus} (${cible})\n")
    endforeach()
  endforeach()
endforeach()

if(nombre EQUAL 0)
  message(FATAL_ERROR "no source found under ${RACINE}")
endif()
if(ecarts)
  message(FATAL_ERROR "Includes that point up the layers:\n${ecarts}")
endif()
message(STATUS "${nombre} sources, every include points down")
