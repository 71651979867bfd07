# The actions and the invariants, shared by the soak test and the fuzzer.
if(NOT TARGET tabrelle_fiabilite)
  add_library(tabrelle_fiabilite STATIC
    ${PROJECT_SOURCE_DIR}/tests/reliability/actions.cpp
    ${PROJECT_SOURCE_DIR}/tests/reliability/invariants.cpp)
  target_link_libraries(tabrelle_fiabilite PUBLIC tabrelle_logic)
endif()
