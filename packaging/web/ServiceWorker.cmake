# Writes the service worker (sw.js.in) for the files of the page, run by
# cmake -P at build time once they are all made:
#   -D SITE=<folder> -D FILES=<file;...> -D PREFIX=<cache name prefix>
#   -D TEMPLATE=<sw.js.in>
# The cache's name is the prefix and a hash of every file's content, so that
# any change of any file makes a new cache.
set(digests)
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 content_hash "${digests}")
string(SUBSTRING ${content_hash} 0 16 content_hash)
set(cache "${PREFIX}${content_hash}")
set(prefix "${PREFIX}")
list(TRANSFORM FILES PREPEND "\"")
list(TRANSFORM FILES APPEND "\"")
list(PREPEND FILES "\"./\"")
list(JOIN FILES ", " files)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
