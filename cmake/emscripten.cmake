# Builds the program for web browsers with Debian's Emscripten (package
# emscripten): WebAssembly and its JavaScript loader. The tests that the
# build cross-compiles run under Node.js, the toolchain's emulator.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The handlers catch the conversion's failures, so every object and the
# run-time libraries are built with C++ exceptions, which Emscripten leaves
# out unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Emscripten's linker runs JavaScript tools that load Debian's acorn module
# (package node-acorn); a Node.js that is not Debian's does not look for
# modules where Debian installs them.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
