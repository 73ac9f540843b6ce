// IntToBase for any value in any base: it ends, throws only the failure its
// header names for that value and base, and otherwise writes a well-formed
// digit text that reads back wherever every digit has a letter (always in
// bases 2..16, where it also matches std::to_chars).
// Input: four bytes of value, then four bytes of base, least significant first.
#include "Conversion.h"
#include "FuzzCheck.h"
#include "Oracles.h"

#include <limits>
#include <string>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

bool HasDigitsFor(std::int32_t value, std::int32_t base) {
    return base != 0 && ((base != 1 && base != -1) || value == 0);
}

void CheckText(const std::string& text, std::int32_t value, std::int32_t base) {
    constexpr std::string_view kDigits =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZghijklmnopqrstuvwxyz?";
    fuzz::Check(!text.empty() && text.size() <= 32, "%d in base %d: %zu digits", value, base,
                text.size());
    fuzz::Check(text.find_first_not_of(kDigits) == std::string::npos,
                "%d in base %d: '%s' holds a stranger", value, base, text.c_str());
    fuzz::Check((text == "0") == (value == 0) && (text.size() == 1 || text.front() != '0'),
                "%d in base %d: '%s' has leading zeros", value, base, text.c_str());
    const bool everyDigitHasALetter = text.find('?') == std::string::npos;
    fuzz::Check(everyDigitHasALetter || base > 21 || base < -21, "%d in base %d: '%s' lost a digit",
                value, base, text.c_str());
    if (everyDigitHasALetter) {
        fuzz::Check(conversion::BaseToInt(text, base) == value,
                    "%d in base %d: '%s' does not read back", value, base, text.c_str());
    }
    if (base >= 2 && base <= 16) {
        oracle::TextBuffer buffer{};
        fuzz::Check(text == oracle::ExpectedDigitText(value, base, buffer),
                    "%d in base %d: '%s' is not std::to_chars' text", value, base, text.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    const std::int32_t value = fuzz::TakeInt32(bytes);
    const std::int32_t base = fuzz::TakeInt32(bytes);
    // Any exception other than these escapes, and libFuzzer reports it.
    try {
        const std::string text = conversion::IntToBase(value, base);
        fuzz::Check(HasDigitsFor(value, base), "%d in base %d wrote '%s'", value, base,
                    text.c_str());
        CheckText(text, value, base);
    } catch (const conversion::DivisionByZero&) {
        fuzz::Check(base == 0, "%d in base %d: division by zero", value, base);
    } catch (const conversion::IntegerOverflow&) {
        fuzz::Check(base == -1 && value == kMin, "%d in base %d: overflow", value, base);
    } catch (const conversion::BaseWithoutDigits&) {
        fuzz::Check((base == 1 || base == -1) && value != 0 && !(base == -1 && value == kMin),
                    "%d in base %d: no digits", value, base);
    }
    return 0;
}
