# The include check finds every upward include of a small tree made for it, and only those.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_CURRENT_LIST_DIR}/exemple
                        -P ${CMAKE_CURRENT_LIST_DIR}/couches.cmake
                RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(statut EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${sortie}")
endif()

set(attendus
    "core/amont.h (core) includes ui/layout.h (ui)"
    "platform/qt/touches.cpp (platform/qt) includes ui/keyboard.h (ui)"
    "platform/qt/touches.cpp (platform/qt) includes core/calculatrice.h (core)"
    "runner/main.cpp (runner) includes qt/fenetre.h (qt)"
    "eval/amont.cpp (eval) includes entry/frappe.h (entry)"
    "web/page.cpp (web) includes qt/fenetre.h (qt)"
    "qt_dans_la_logique.cpp (ui) includes platform/qt/touches_qt.h (platform/qt)")
set(permis "platform/toolkit.h (" "ui/permis.cpp" "numbers/chiffres.h" "qt_mesure.h" "local.h"
    "ui/evenement.h")
foreach(a ${attendus})
  string(FIND "${sortie}" "${a}" p)
  if(p EQUAL -1)
    message(FATAL_ERROR "not reported: ${a}\n${sortie}")
  endif()
endforeach()
foreach(a ${permis})
  string(FIND "${sortie}" "${a}" p)
  if(NOT p EQUAL -1)
    message(FATAL_ERROR "reported though allowed: ${a}\n${sortie}")
  endif()
endforeach()
message(STATUS "every upward include of the example found")
