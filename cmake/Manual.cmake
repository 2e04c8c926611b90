# Manual pages of the native tools. Each tool has one source (TOOL.1.txt,
# see cmake/manual/make_manual.py) that gives both its page and the header
# with its --help and usage texts, so the two cannot drift apart.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

set(TESSARIN_MANUAL_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${TESSARIN_MANUAL_DIR})

# tessarin_manual(<target> <source>)
# The page goes to man/ in the build tree; <target> and whatever links it
# include the texts as "tool_manual.h".
function(tessarin_manual target source)
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(page_name ${source} NAME_WLE)  # drovik-run.1
  set(page ${TESSARIN_MANUAL_DIR}/${page_name})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_manual)
  file(MAKE_DIRECTORY ${dir})
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
  add_custom_command(
    OUTPUT ${page} ${dir}/tool_manual.h
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/manual/make_manual.py
            ${shown} ${PROJECT_VERSION} ${page} ${dir}/tool_manual.h
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/manual/make_manual.py
    COMMENT "Manual page and help text of ${page_name}")
  target_sources(${target} PRIVATE ${dir}/tool_manual.h)
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
