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

# Hardening: what Debian's dpkg-buildflags gives its own packages (with
# hardening=+all), on every target of ours, so that the program built here
# and the one in the .deb are the same program.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
target_compile_options(project_options INTERFACE
  -Wformat                      # printf-style format strings checked against their arguments
  -Werror=format-security       # a format string that is not a literal is an error
)
# The rest guards native code. WebAssembly keeps its call stack and return
# addresses outside the memory a program can write, checks the type of every
# indirect call, and has no loader that relocates: none of it applies there.
if(NOT EMSCRIPTEN)
  # A canary before the return address of functions with arrays. Its runtime
  # comes with the compiler driver when it links with the flag too (MinGW-w64
  # links its libssp then, statically here), so a program must link with it;
  # where one does not, the build goes without, and the package tests say so.
  set(CMAKE_REQUIRED_FLAGS -fstack-protector-strong)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fstack-protector-strong)
  check_cxx_source_compiles("int main(int, char** argv) { char copy[8] = {argv[0][0]}; return copy[0]; }"
                            UMRECHNEN_HAS_STACK_PROTECTOR)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(UMRECHNEN_HAS_STACK_PROTECTOR)
    target_compile_options(project_options INTERFACE -fstack-protector-strong)
    target_link_options(project_options INTERFACE -fstack-protector-strong)
  else()
    message(WARNING "${CMAKE_CXX_COMPILER} cannot link with -fstack-protector-strong: no stack protector")
  endif()
  # glibc's (and MinGW-w64's) checked variants of memcpy, strcpy, ... where the
  # compiler knows the buffer's size. They need the optimiser, so only the
  # optimised configurations get them (a -O0 build would warn, and fail under
  # -Werror); the sanitizer build goes without, since AddressSanitizer checks
  # those calls itself and does not see through the checked variants. -U first:
  # a compiler that defines a level of its own (Ubuntu's does) would warn of a
  # redefinition.
  if(NOT UMRECHNEN_SANITIZE)
    target_compile_options(project_options INTERFACE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  if(WIN32)
    # The PE image's mitigations, which binutils 2.36 and later set by default,
    # named here so that no other linker or default drops them: loaded at a
    # random address (ASLR), anywhere in the 64-bit space (high-entropy ASLR),
    # and with its data not executable (DEP). Windows probes every stack page by
    # itself (__chkstk), and its control-flow guard is not GCC's -fcf-protection,
    # so those two stay Linux flags.
    target_link_options(project_options INTERFACE
      -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
  else()
    # The stack grown page by page, so that no large frame jumps over the guard
    # page into other memory; and the indirect branches and returns marked for
    # the processor's control-flow enforcement: x86's CET, arm64's BTI and
    # pointer authentication, each on its own processor only (clang takes the
    # other's flag and only warns that it is unused, an error under -Werror).
    # Each where the compiler has it.
    set(flags -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
      list(APPEND flags -fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
      list(APPEND flags -mbranch-protection=standard)
    endif()
    foreach(flag IN LISTS flags)
      string(MAKE_C_IDENTIFIER "UMRECHNEN_HAS${flag}" has_flag)
      check_cxx_compiler_flag(${flag} ${has_flag})
      if(${has_flag})
        target_compile_options(project_options INTERFACE ${flag})
      endif()
    endforeach()
    target_link_options(project_options INTERFACE
      -Wl,-z,relro  # the relocated data (the GOT among it) read-only once the loader is done
      -Wl,-z,now    # every symbol bound at start, so that the whole GOT can be read-only
    )
  endif()
endif()

# Reproducible builds: the same source gives the same bytes in any folder and
# at any time. The source and build folders are written as "." and "build"
# into debug information, __FILE__ and the like (the build id is a hash over
# all of it, so it matters after stripping as well); the more specific build
# folder last, since the last matching map wins.
target_compile_options(project_options INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
  # A PE image holds its link time unless told not to.
  target_link_options(project_options INTERFACE -Wl,--no-insert-timestamp)
endif()
