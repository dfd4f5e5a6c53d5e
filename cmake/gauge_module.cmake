# add_gauge_module(<target> MODULE <file name> FOLDER <output folder> ART <art set> SOURCES ...)
#
# Builds one gauge module with its numbered bitmaps. Natively: <FOLDER>/<MODULE>.so
# with the bitmaps in <FOLDER>/<MODULE>_bitmaps/, which the host bench reads.
# For Windows: <FOLDER>/<MODULE>.gau, a DLL exporting ImportTable and Linkage
# with the same bitmaps and the version resource compiled in.
function(add_gauge_module target)
  cmake_parse_arguments(M "" "MODULE;FOLDER;ART" "SOURCES;LIBRARIES" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/${M_FOLDER})
  set(bmp_dir ${out_dir}/${M_MODULE}_bitmaps)
  add_custom_command(
    OUTPUT ${bmp_dir}/bitmaps.rc
    COMMAND ${GAUGE_ART_COMMAND} ${M_ART} ${bmp_dir}
    DEPENDS ${GAUGE_ART_DEPENDS}
    COMMENT "Drawing the bitmaps of ${M_ART}")
  add_custom_target(${target}_bitmaps DEPENDS ${bmp_dir}/bitmaps.rc)

  if(PANEL_WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    file(WRITE ${rc}.in "#include \"frame/version.rc\"\n#include \"${bmp_dir}/bitmaps.rc\"\n")
    configure_file(${rc}.in ${rc} COPYONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${bmp_dir}/bitmaps.rc)
    add_library(${target} SHARED ${M_SOURCES} ${rc} ${PROJECT_SOURCE_DIR}/frame/module.def)
    set_target_properties(${target} PROPERTIES
      PREFIX "" SUFFIX ".gau" OUTPUT_NAME ${M_MODULE}
      RUNTIME_OUTPUT_DIRECTORY ${out_dir}
      LIBRARY_OUTPUT_DIRECTORY ${out_dir})
    target_link_options(${target} PRIVATE -static -s)
  else()
    add_library(${target} MODULE ${M_SOURCES})
    set_target_properties(${target} PROPERTIES
      PREFIX "" SUFFIX ".so" OUTPUT_NAME ${M_MODULE}
      LIBRARY_OUTPUT_DIRECTORY ${out_dir}
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # A module's references to its own tables must not bind to another module's.
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
    # Clang's sanitizer runtimes live in the program that loads the module, so
    # a sanitized module leaves their symbols to it.
    if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (PANEL_SANITIZE OR PANEL_FUZZ)))
      target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
  endif()
  add_dependencies(${target} ${target}_bitmaps)
  target_link_libraries(${target} PRIVATE gauge_frame ${M_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY PANEL_GAUGE_MODULES ${target})
endfunction()
