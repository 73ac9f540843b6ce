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
  -Werror            # a warning is a build failure, so none pile up
)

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
