# What the page's module is made of besides its exports: plain C++ that the fuzzers build too.
if(NOT TARGET tabrelle_web_entrees)
  add_library(tabrelle_web_entrees STATIC
    ${PROJECT_SOURCE_DIR}/web/clavier_web.cpp
    ${PROJECT_SOURCE_DIR}/web/entrees_web.cpp
    ${PROJECT_SOURCE_DIR}/web/modele_web.cpp)
  target_link_libraries(tabrelle_web_entrees PUBLIC tabrelle_script)
endif()
