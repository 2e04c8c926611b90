# GoogleTest for both trees and one helper to declare a test program.
enable_testing()
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
  # Debian ships GoogleTest as source; build it for the MinGW target.
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(TESSARIN_GTEST gtest)
  set(TESSARIN_GTEST_MAIN gtest_main)
else()
  find_package(GTest REQUIRED)
  set(TESSARIN_GTEST GTest::gtest)
  set(TESSARIN_GTEST_MAIN GTest::gtest_main)
endif()

set(TESSARIN_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
# Win32 test programs run through Wine with a second run only when Wine did
# not start them; such runs are listed in TESSARIN_SECOND_RUNS for test.sh.
set(TESSARIN_SECOND_RUNS ${CMAKE_BINARY_DIR}/second-runs.txt)
set(TESSARIN_WINE_TEST_START
  ${CMAKE_SOURCE_DIR}/scripts/wine-test-start.sh ${TESSARIN_SECOND_RUNS} ${CMAKE_CROSSCOMPILING_EMULATOR})
file(MAKE_DIRECTORY ${TESSARIN_TEST_TMPDIR})

# tessarin_add_test(NAME <target> SOURCES <files...> [LIBS <libs...>] [NO_MAIN]
#                   [GUI] [TIMEOUT <seconds>] [LABELS <label>])
# Every test case becomes its own CTest test; under the cross build it runs
# through Wine. GUI tests share one virtual desktop, so they take turns.
function(tessarin_add_test)
  cmake_parse_arguments(T "NO_MAIN;GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_NO_MAIN)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${TESSARIN_GTEST})
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${TESSARIN_GTEST_MAIN} ${TESSARIN_GTEST})
  endif()
  target_compile_definitions(${T_NAME} PRIVATE
    TESSARIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TESSARIN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  # gtest_discover_tests takes the properties as one flat list, so every
  # value must be a single word: one label at most.
  list(LENGTH T_LABELS label_count)
  if(label_count GREATER 1)
    message(FATAL_ERROR "tessarin_add_test(${T_NAME}): give at most one label")
  endif()
  set(props TIMEOUT ${T_TIMEOUT})
  if(NOT CMAKE_CROSSCOMPILING)
    # Each build tree's tests keep their scratch files apart from another
    # tree's running at the same time.
    list(APPEND props ENVIRONMENT TEST_TMPDIR=${TESSARIN_TEST_TMPDIR}/)
  endif()
  # Each test program looks for the session host in a folder of its own, so
  # that a host one test starts (a session window) serves only that test's
  # programs, and no host of the user's own desktop serves any.
  list(APPEND props ENVIRONMENT_MODIFICATION COBBRET_HOST_DIR=set:${TESSARIN_TEST_TMPDIR}/hosts/${T_NAME})
  if(T_GUI)
    list(APPEND props RESOURCE_LOCK desktop LABELS gui)
  elseif(T_LABELS)
    list(APPEND props LABELS ${T_LABELS})
  endif()
  if(CMAKE_CROSSCOMPILING)
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${TESSARIN_WINE_TEST_START}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# Add every subfolder of the current folder that has a CMakeLists.txt,
# except the ones named after EXCEPT.
function(tessarin_add_subfolders)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(child IN_LIST S_EXCEPT)
      continue()
    endif()
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
