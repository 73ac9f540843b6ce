// Conversion speed: each routine of ours against the standard library doing the
// same job on the same inputs. Every pair is registered as "<job>/ours" and
// "<job>/std"; scripts/bench.sh divides the two times.
//
// The standard side returns a std::string (or throws ConversionError) just as
// ours does, so both pay for the same kind of result.

#include "Conversion.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::size_t kValueCount = 4096;

// Values whose bit length is spread evenly over 0..31, half of them negative:
// short and long texts alike, as a user types them.
std::vector<std::int32_t> SpreadValues() {
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> bits(0, 31);
    std::vector<std::int32_t> values;
    values.reserve(kValueCount);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const std::uint32_t top = (1U << bits(random)) - 1U;
        const auto magnitude =
            static_cast<std::int32_t>(std::uniform_int_distribution<std::uint32_t>(0, top)(random));
        values.push_back(i % 2 == 0 ? magnitude : -magnitude);
    }
    return values;
}

const std::vector<std::int32_t>& Values() {
    static const std::vector<std::int32_t> values = SpreadValues();
    return values;
}

std::string StdToString(std::int32_t value, int base) {
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base);
    return {buffer.data(), result.ptr};
}

// The 32-bit pattern of each value in upper-case hexadecimal, as the base-N
// field holds it.
std::vector<std::string> HexadecimalTexts() {
    std::vector<std::string> texts;
    for (const std::int32_t value : Values()) {
        std::array<char, 8> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       static_cast<std::uint32_t>(value), 16)
                             .ptr;
        std::string text(buffer.data(), end);
        for (char& c : text) {
            c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> DecimalTexts() {
    std::vector<std::string> texts;
    for (const std::int32_t value : Values()) {
        texts.push_back(StdToString(value, 10));
    }
    return texts;
}

// "$" followed by the hexadecimal pattern: the other form the decimal field reads.
std::vector<std::string> PrefixedHexadecimalTexts() {
    std::vector<std::string> texts;
    for (const std::string& digits : HexadecimalTexts()) {
        texts.push_back("$" + digits);
    }
    return texts;
}

[[noreturn]] void Reject(std::string_view text) {
    throw conversion::ConversionError("'" + std::string(text) + "' is no valid number");
}

std::uint32_t PlainDigits(std::string_view digits, int base, std::string_view whole) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    if (error != std::errc{} || end != digits.end()) {
        Reject(whole);
    }
    return value;
}

// The decimal reading rule written plainly on std::from_chars: blanks, then a
// hexadecimal prefix or a sign, then digits up to the end, within 32 bits.
std::int32_t PlainDecimalRead(std::string_view text) {
    const std::string_view whole = text;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        Reject(whole);
    }
    text.remove_prefix(start);
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return static_cast<std::int32_t>(PlainDigits(text.substr(1), 16, whole));
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return static_cast<std::int32_t>(PlainDigits(text.substr(2), 16, whole));
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::uint32_t magnitude = PlainDigits(text, 10, whole);
    if (magnitude > (negative ? 2147483648U : 2147483647U)) {
        Reject(whole);
    }
    return static_cast<std::int32_t>(negative ? 0U - magnitude : magnitude);
}

std::int32_t StdBaseToInt(std::string_view text, int base) {
    std::uint32_t value = 0;
    std::from_chars(text.begin(), text.end(), value, base);
    return static_cast<std::int32_t>(value);
}

// Runs `convert` over every input once per benchmark iteration.
template <typename Input, typename Convert>
void Over(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
    for (auto _ : state) {
        for (const Input& input : inputs) {
            benchmark::DoNotOptimize(convert(input));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

template <typename Input, typename Ours, typename Std>
void RegisterPair(const std::string& job, std::vector<Input> inputs, Ours ours, Std standard) {
    benchmark::RegisterBenchmark((job + "/ours").c_str(), [inputs, ours](benchmark::State& state) {
        Over(state, inputs, ours);
    });
    benchmark::RegisterBenchmark(
        (job + "/std").c_str(),
        [inputs, standard](benchmark::State& state) { Over(state, inputs, standard); });
}

void RegisterAll() {
    for (const int base : {2, 10, 16}) {
        RegisterPair(
            "IntToBase base " + std::to_string(base), Values(),
            [base](std::int32_t value) { return conversion::IntToBase(value, base); },
            [base](std::int32_t value) { return StdToString(value, base); });
    }
    RegisterPair("IntToDecimal", Values(), conversion::IntToDecimal,
                 [](std::int32_t value) { return StdToString(value, 10); });
    RegisterPair(
        "DecimalToInt decimal", DecimalTexts(),
        [](const std::string& text) { return conversion::DecimalToInt(text); },
        [](const std::string& text) { return PlainDecimalRead(text); });
    RegisterPair(
        "DecimalToInt $hex", PrefixedHexadecimalTexts(),
        [](const std::string& text) { return conversion::DecimalToInt(text); },
        [](const std::string& text) { return PlainDecimalRead(text); });
    RegisterPair(
        "BaseToInt base 16", HexadecimalTexts(),
        [](const std::string& text) { return conversion::BaseToInt(text, 16); },
        [](const std::string& text) { return StdBaseToInt(text, 16); });
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
