# Options for the project's own targets: every target of ours links
# `project_options` PRIVATE; third-party code never gets them.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall              # the common set of useful warnings
  -Wextra            # more of them: unused parameters, missing initialisers, ...
  -Wpedantic         # no compiler extensions beyond ISO C++20
  -Wconversion       # implicit narrowing, e.g. int64 to int32, hides lost bits
  -Wsign-conversion  # implicit signed/unsigned changes hide wraparound
  -Wshadow           # a local hiding a member or outer name is a bug magnet
)

# UMRECHNEN_WERROR makes every warning in our code a build failure, so that
# none pile up. Off by default, so that a compiler newer than ours, with
# warnings of its own, still builds the program; on in CMakePresets.json and
# in scripts/test.sh, and so in CI.
option(UMRECHNEN_WERROR "Treat warnings in our targets as errors" OFF)
if(UMRECHNEN_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()

# UMRECHNEN_SANITIZE builds every target of ours with AddressSanitizer and
# UndefinedBehaviorSanitizer. Carried by project_options, so it reaches our
# code and nothing else; the link options also reach every executable that
# links one of our static libraries.
option(UMRECHNEN_SANITIZE "Build our targets with AddressSanitizer and UBSan" OFF)
if(UMRECHNEN_SANITIZE)
  set(umrechnen_sanitizers
    -fsanitize=address,undefined  # memory errors, leaks and undefined behaviour
    -fno-sanitize-recover=all     # the first report ends the program, so no test passes past one
  )
  target_compile_options(project_options INTERFACE
    ${umrechnen_sanitizers}
    -fno-omit-frame-pointer       # full stacks in the reports
  )
  target_link_options(project_options INTERFACE ${umrechnen_sanitizers})
endif()

# UMRECHNEN_FUZZ builds the libFuzzer targets (tests/fuzz) and compiles the
# conversion library with libFuzzer's coverage instrumentation, so that the
# fuzzers are guided through its branches. libFuzzer comes with clang; the
# sanitizer runtime answers the instrumentation's calls in every other
# program that links the library, so it needs UMRECHNEN_SANITIZE as well.
option(UMRECHNEN_FUZZ "Build the fuzzers and instrument the conversion library for them" OFF)
if(UMRECHNEN_FUZZ AND NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND UMRECHNEN_SANITIZE))
  message(FATAL_ERROR "UMRECHNEN_FUZZ needs clang and UMRECHNEN_SANITIZE")
endif()
