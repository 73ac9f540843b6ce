# The service worker's cache, run by cmake -P:
#   -D SCRIPT=<packaging/web/ServiceWorker.cmake> -D TEMPLATE=<sw.js.in>
#   -D SITE=<the built folder> -D WORK=<a scratch folder>
# - the built folder's service worker caches every file of the folder but
#   itself, and the start address;
# - its cache's name follows every file's content: the same files give the
#   same name, a change of one byte of any file another.

function(fail message)
  message(FATAL_ERROR "FAIL: ${message}")
endfunction()

# The cache name and the cached files of the service worker in `folder`.
function(read_worker folder cache_var files_var)
  file(READ ${folder}/sw.js worker)
  string(REGEX MATCH "const CACHE = \"([^\"]*)\"" _ "${worker}")
  set(${cache_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  string(REGEX MATCH "const FILES = \\[([^]]*)\\]" _ "${worker}")
  string(REPLACE "\"" "" files "${CMAKE_MATCH_1}")
  string(REPLACE ", " ";" files "${files}")
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()

function(write_worker folder files)
  execute_process(COMMAND ${CMAKE_COMMAND} -D SITE=${folder} "-D FILES=${files}"
                          -D PREFIX=test- -D TEMPLATE=${TEMPLATE} -P ${SCRIPT}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("ServiceWorker.cmake failed in ${folder}")
  endif()
endfunction()

# Every file of the built folder is cached.
file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
read_worker(${SITE} cache cached)
list(POP_FRONT cached start)
if(NOT start STREQUAL "./")
  fail("the start address ./ is not the first cached, ${start} is")
endif()
list(SORT site_files)
list(SORT cached)
if(NOT site_files STREQUAL cached)
  fail("the folder holds ${site_files}, the service worker caches ${cached}")
endif()
if(NOT cache MATCHES "^umrechnen-[0-9]+\\.[0-9]+\\.[0-9]+-[0-9a-f]+$")
  fail("the cache name ${cache} names no version and hash")
endif()

# The name follows the content, one file as much as another.
set(names)
foreach(case IN ITEMS same-a same-b changed-first changed-last)
  set(folder ${WORK}/${case})
  file(REMOVE_RECURSE ${folder})
  file(WRITE ${folder}/first.txt "1")
  file(WRITE ${folder}/last.txt "2")
  if(case STREQUAL changed-first)
    file(WRITE ${folder}/first.txt "3")
  elseif(case STREQUAL changed-last)
    file(WRITE ${folder}/last.txt "3")
  endif()
  write_worker(${folder} "first.txt;last.txt")
  read_worker(${folder} name files)
  set(name_${case} ${name})
endforeach()
if(NOT name_same-a STREQUAL name_same-b)
  fail("the same files give two names, ${name_same-a} and ${name_same-b}")
endif()
foreach(case IN ITEMS changed-first changed-last)
  if(name_${case} STREQUAL name_same-a)
    fail("a changed file (${case}) keeps the name ${name_same-a}")
  endif()
endforeach()
if(name_changed-first STREQUAL name_changed-last)
  fail("a change of either file gives the same name ${name_changed-first}")
endif()
message(STATUS "the service worker caches all ${site_files} under ${cache}")
