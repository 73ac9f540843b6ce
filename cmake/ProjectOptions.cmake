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
