# SOURCE_DATE_EPOCH (reproducible-builds.org), the one time that the packages
# hold wherever they hold a time (the file times in the .deb and the zip, the
# stripped Windows program's header, the installer's summary), so that two
# builds of one commit give the same bytes, wherever and whenever they run: the
# time of the source's last commit, unless the environment names one already.
# Outside a git checkout, and without SOURCE_DATE_EPOCH, the packaging tools
# write the time they run.
#
# Included by the packaging steps when they run, not when CMake configures, so
# that a new commit counts without a new configure, with
# UMRECHNEN_SOURCE_DIR set to the source folder. In script mode it prints the
# time: cmake -DUMRECHNEN_SOURCE_DIR=DIR -P cmake/SourceDateEpoch.cmake
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_program(UMRECHNEN_GIT git)
  if(UMRECHNEN_GIT)
    execute_process(COMMAND ${UMRECHNEN_GIT} -C ${UMRECHNEN_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
      set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    endif()
  endif()
endif()
# Zip archives hold local times: the same in every time zone only in UTC.
set(ENV{TZ} UTC)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "$ENV{SOURCE_DATE_EPOCH}")
endif()
