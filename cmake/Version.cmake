# The one version of the tool set (project() in the top CMakeLists.txt),
# as a header for programs and resources, and as a VERSIONINFO resource in
# every program and DLL of the Win32 tree.

configure_file(${CMAKE_CURRENT_LIST_DIR}/version/tessarin_version.h.in
               ${CMAKE_BINARY_DIR}/generated/tessarin_version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

# tessarin_version_info(<target> "<file description>")
# Adds the VERSIONINFO resource to a Win32 program or DLL defined anywhere
# in the tree.
function(tessarin_version_info target description)
  get_target_property(kind ${target} TYPE)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  if(kind STREQUAL "SHARED_LIBRARY")
    set(VI_FILE ${name}.dll)
    set(VI_TYPE 2)  # VFT_DLL
  else()
    set(VI_FILE ${name}.exe)
    set(VI_TYPE 1)  # VFT_APP
  endif()
  set(VI_NAME ${name})
  set(VI_DESCRIPTION ${description})
  set(rc ${CMAKE_BINARY_DIR}/generated/${target}_version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/version/version_info.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/generated/tessarin_version.h)
endfunction()
