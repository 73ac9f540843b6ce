# How every test of the project is registered, whatever it runs and wherever:
#
#   umrechnen_add_test(<name> TIMEOUT <seconds>
#     COMMAND <program or target> [<argument>...]
#       | PYTHON <script beside the caller> [<argument>...]   (tests/support importable)
#       | GTEST <target>
#     [DISPLAY]                 on a private X server with a window manager
#                               (scripts/with-display.sh; WM in ENVIRONMENT picks it)
#     [WAYLAND]                 in a private headless Wayland session (scripts/with-wayland.sh)
#     [BUS]                     in a D-Bus session of its own, inside the display
#     [WINE_PREFIX <prefix>]    in a Wine prefix made by umrechnen_add_wine_prefix()
#     [ENVIRONMENT <var=value>...] [ENVIRONMENT_MODIFICATION <op>...]
#     [SKIP_RETURN_CODE <code>] [FAIL_REGULAR_EXPRESSION <regex>] [WILL_FAIL] [LABELS <label>...]
#     [FIXTURES_SETUP <fixture>...] [FIXTURES_REQUIRED <fixture>...]
#     [FIXTURES_CLEANUP <fixture>...])
#
# TIMEOUT is required, so no test goes without its own limit. A GoogleTest
# program becomes one test per case where it runs natively, and one test
# <name> under Wine, where each start of a program costs a start of Wine; its
# output names each failed case, and scripts/wine-run.sh --gtest fails it
# when its summary shows tests left undone. WILL_FAIL is for the tests that
# prove a failure is seen: they pass when their command fails.
include(GoogleTest)

# Each Wine prefix (scripts/wine-run.sh) is a folder of the build tree.
set(UMRECHNEN_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh)
set(umrechnen_wine_prefixes ${CMAKE_BINARY_DIR}/wine)

function(umrechnen_add_test name)
  # From ARGN, not PARSE_ARGV, so that "A=1;B=2" stands for two variables.
  cmake_parse_arguments(arg "DISPLAY;WAYLAND;BUS;WILL_FAIL"
    "TIMEOUT;GTEST;WINE_PREFIX;SKIP_RETURN_CODE;FAIL_REGULAR_EXPRESSION"
    "COMMAND;PYTHON;ENVIRONMENT;ENVIRONMENT_MODIFICATION;LABELS;FIXTURES_SETUP;FIXTURES_REQUIRED;FIXTURES_CLEANUP"
    ${ARGN})
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "umrechnen_add_test(${name}): every test needs its TIMEOUT")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "umrechnen_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()

  if(arg_GTEST AND NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${arg_GTEST} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    return()
  endif()

  if(arg_GTEST AND WIN32)
    # Under Wine a program's status alone does not tell a crash from a pass:
    # --gtest checks the program's own summary too.
    set(command ${UMRECHNEN_WINE_RUN} --gtest $<TARGET_FILE:${arg_GTEST}>)
  elseif(arg_GTEST)
    # Elsewhere (WebAssembly under Node.js) through the toolchain's emulator,
    # which add_test puts before a target's file.
    set(command ${arg_GTEST})
  elseif(arg_PYTHON)
    list(POP_FRONT arg_PYTHON script)
    set(command ${SYSTEM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${arg_PYTHON})
    # The Python tests' shared helpers and tables, importable by every test.
    list(APPEND arg_ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
  else()
    set(command ${arg_COMMAND})
  endif()
  set(session)
  if(arg_DISPLAY)
    list(APPEND session ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)
  elseif(arg_WAYLAND)
    list(APPEND session ${PROJECT_SOURCE_DIR}/scripts/with-wayland.sh)
  endif()
  if(arg_BUS)
    list(APPEND session dbus-run-session --)
  endif()
  # add_test finds a target's file only where the target comes first.
  list(GET command 0 program)
  if(session AND TARGET ${program})
    list(POP_FRONT command)
    list(PREPEND command $<TARGET_FILE:${program}>)
  endif()
  add_test(NAME ${name} COMMAND ${session} ${command})

  if(arg_WINE_PREFIX)
    list(APPEND arg_ENVIRONMENT WINEPREFIX=${umrechnen_wine_prefixes}/${arg_WINE_PREFIX})
    list(APPEND arg_FIXTURES_REQUIRED wine_${arg_WINE_PREFIX})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} WILL_FAIL ${arg_WILL_FAIL})
  foreach(property IN ITEMS SKIP_RETURN_CODE FAIL_REGULAR_EXPRESSION ENVIRONMENT ENVIRONMENT_MODIFICATION
                            LABELS FIXTURES_SETUP FIXTURES_REQUIRED FIXTURES_CLEANUP)
    if(DEFINED arg_${property})
      set_property(TEST ${name} PROPERTY ${property} ${arg_${property}})
    endif()
  endforeach()
endfunction()

# A Wine prefix made anew by a fixture before the first test that uses it,
# and its Wine server stopped after the last, so that no run inherits a state
# of the one before and nothing is left running. Tests that show windows each
# get a prefix of their own: windows of one prefix share one Wine desktop,
# where a probe looking for the program's window could find another test's.
function(umrechnen_add_wine_prefix name)
  set(prefix WINEPREFIX=${umrechnen_wine_prefixes}/${name})
  # Making a prefix takes seconds on an idle machine, many more on two busy
  # cores.
  umrechnen_add_test(wine_prefix_${name} COMMAND ${UMRECHNEN_WINE_RUN} --prepare TIMEOUT 180
    ENVIRONMENT ${prefix} FIXTURES_SETUP wine_${name})
  umrechnen_add_test(wine_prefix_${name}_stop COMMAND ${UMRECHNEN_WINE_RUN} --stop TIMEOUT 60
    ENVIRONMENT ${prefix} FIXTURES_CLEANUP wine_${name})
endfunction()
