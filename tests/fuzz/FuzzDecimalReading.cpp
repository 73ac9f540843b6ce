// The decimal reading rule against the independent reader of the tests: both
// must accept the same texts with the same value, a rejected text raises
// ConversionError and nothing else, and an accepted value written in decimal
// reads back as itself.
#include "Conversion.h"
#include "FuzzCheck.h"
#include "Oracles.h"

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText({data, size});
    const std::optional<std::int32_t> expected = oracle::ReadDecimal(text);
    std::optional<std::int32_t> actual;
    try {
        actual = conversion::DecimalToInt(text);
    } catch (const conversion::ConversionError&) {
    }
    fuzz::Check(actual.has_value() == expected.has_value(), "%s text the reference %s",
                actual ? "accepted a" : "rejected a", expected ? "accepts" : "rejects");
    if (actual) {
        fuzz::Check(*actual == *expected, "read as %d, the reference reads %d", *actual, *expected);
        fuzz::Check(conversion::DecimalToInt(conversion::IntToDecimal(*actual)) == *actual,
                    "%d does not read back from its decimal text", *actual);
    }
    return 0;
}
