# Builds the installer, run by `cmake -P` at build time
# (packaging/windows/CMakeLists.txt), with these set: BUILD_DIR, COMPONENT,
# SOURCE_DIR, WXS, ICON, OUTPUT, VERSION, MANUFACTURER, UPGRADE_CODE, WIXL,
# MSIBUILD, PYTHON.
#
# The files are laid out as `cmake --install` lays them, stripped, beside the
# icon, in a folder of the output's own; wixl packs them. Two builds of one
# source give the same bytes: the product code follows from the version (a
# new one for each version, which a major upgrade needs) and the package code
# from what the package holds; the time in the summary, the files' times and
# the stripped program's header are SOURCE_DATE_EPOCH.
set(UMRECHNEN_SOURCE_DIR ${SOURCE_DIR})
include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)

set(files ${OUTPUT}.files)
file(REMOVE_RECURSE ${files})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component ${COMPONENT}
                        --prefix ${files} --strip
                COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${ICON} ${files}/umrechnen.ico)
file(GLOB_RECURSE packed RELATIVE ${files} ${files}/*)
list(SORT packed)
# The cabinet inside the package holds each file's time: SOURCE_DATE_EPOCH's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${packed}
                  WORKING_DIRECTORY ${files} COMMAND_ERROR_IS_FATAL ANY)
endif()

string(UUID product_code NAMESPACE ${UPGRADE_CODE} NAME "product ${VERSION}" TYPE SHA1 UPPER)
set(description "Umrechnen ${VERSION}")
set(defines Version=${VERSION} Description=${description} Manufacturer=${MANUFACTURER}
            UpgradeCode=${UPGRADE_CODE} ProductCode=${product_code} Icon=umrechnen.ico)
# What the package holds: its definition, the defines, and each file by its
# name (no folder: the bytes must not depend on where the build runs).
file(SHA256 ${WXS} contents)
string(APPEND contents ";${defines}")
foreach(name IN LISTS packed)
  file(SHA256 ${files}/${name} hash)
  string(APPEND contents ";${name}=${hash}")
endforeach()
string(SHA256 contents_hash "${contents}")
string(UUID package_code NAMESPACE ${UPGRADE_CODE} NAME "package ${contents_hash}" TYPE SHA1 UPPER)

set(wixl_defines)
foreach(define IN LISTS defines)
  list(APPEND wixl_defines --define ${define})
endforeach()
# wixl takes the files' names relative to the folder it runs in.
execute_process(COMMAND ${WIXL} --arch x64 ${wixl_defines} --output ${OUTPUT} ${WXS}
                WORKING_DIRECTORY ${files} COMMAND_ERROR_IS_FATAL ANY)
# wixl leaves the summary's template in English and draws a package code of
# its own: both set here, with the other fields as they are. Nor does it give
# the database the code page that the definition names: imported here, as the
# special table _ForceCodepage.
execute_process(COMMAND ${MSIBUILD} ${OUTPUT} -s ${description} ${MANUFACTURER} "x64;1031"
                        "{${package_code}}"
                COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${WXS} product REGEX " Codepage=\"[0-9]+\"")
string(REGEX REPLACE ".* Codepage=\"([0-9]+)\".*" "\\1" codepage "${product}")
if(NOT codepage MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${WXS}: no one Codepage of the product")
endif()
set(tables ${OUTPUT}.tables)
file(MAKE_DIRECTORY ${tables})
file(WRITE ${tables}/_ForceCodepage.idt "\r\n\r\n${codepage}\t_ForceCodepage\r\n")
execute_process(COMMAND ${MSIBUILD} ${OUTPUT} -i ${tables}/_ForceCodepage.idt COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/msi_summary_time.py ${OUTPUT}
                          $ENV{SOURCE_DATE_EPOCH}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
