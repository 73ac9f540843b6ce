#pragma once
// What the fuzz targets share: reading fixed-width numbers from the input and
// ending the run with a readable message when a check fails (libFuzzer saves
// the input that aborted as an artifact).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace fuzz {

// Takes four bytes, least significant first, as a signed 32-bit value; missing
// bytes count as 0.
inline std::int32_t TakeInt32(std::span<const std::uint8_t>& bytes) {
    std::uint32_t pattern = 0;
    for (unsigned i = 0; i < 4 && !bytes.empty(); ++i) {
        pattern |= std::uint32_t{bytes.front()} << (8 * i);
        bytes = bytes.subspan(1);
    }
    return static_cast<std::int32_t>(pattern);
}

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class... Details> void Check(bool holds, const char* format, Details... details) {
    if (!holds) {
        std::fprintf(stderr, format, details...);
        std::fputc('\n', stderr);
        std::abort();
    }
}

} // namespace fuzz
