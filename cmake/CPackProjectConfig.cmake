# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the time the
# packages hold.
set(UMRECHNEN_SOURCE_DIR ${CPACK_UMRECHNEN_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
