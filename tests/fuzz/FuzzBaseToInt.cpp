// BaseToInt against 64-bit arithmetic reduced modulo 2^32, for any text in any
// base. Input: four bytes of base (least significant first), then the text.
#include "Conversion.h"
#include "FuzzCheck.h"
#include "Oracles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    const std::int32_t base = fuzz::TakeInt32(bytes);
    const std::string_view text = fuzz::AsText(bytes);
    for (const char c : text) {
        fuzz::Check(conversion::DigitValue(c) == oracle::DigitValueOf(c),
                    "byte %d reads as digit %d", static_cast<unsigned char>(c),
                    conversion::DigitValue(c));
    }
    const std::int32_t value = conversion::BaseToInt(text, base);
    const std::int32_t expected = oracle::ReadDigits(text, base);
    fuzz::Check(value == expected, "%zu bytes in base %d read as %d, expected %d", text.size(),
                base, value, expected);
    return 0;
}
