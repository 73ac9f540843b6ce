// Checks the conversion routines on every signed 32-bit value, or on a slice:
//   exhaustive_check [FIRST COUNT]
// FIRST is a decimal value, COUNT how many values from there on (wrapping past
// 2147483647 to -2147483648); without arguments all 4294967296 values.
// For each value: decimal writing equals std::to_chars and reads back as the
// value; in every base 2..16 the digit text reads back as the value and is
// std::to_chars' text in upper case (for a negative value: that of its
// magnitude with the letters of the negative digits).
// Progress goes to stderr; the last line on stdout is the summary. Exits 1 on
// any failure.
#include "Conversion.h"
#include "Oracles.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace conversion;

namespace {

// 2^32 is one more than a 32-bit unsigned integer can hold, so counts and offsets are 64-bit
// throughout.
constexpr std::uint64_t kAllValues = std::uint64_t{1} << 32;
// Values a worker claims at a time: 1048576, so a full run is 4096 claims and the shared counter
// is touched once per claim, not once per value.
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;
constexpr int kFailuresShown = 20;

// The first value is kept as an unsigned pattern so that stepping past 2147483647 is well-defined
// wrapping rather than signed overflow. A count of 0 is accepted and checks nothing.
struct Range {
    std::uint32_t first = 0; // bit pattern of the first value
    std::uint64_t count = kAllValues;
};

// One instance is shared by all workers: the total is atomic, and the mutex is taken only to
// print.
class Failures {
public:
    void Report(std::int32_t value, int base, std::string_view what) {
        // fetch_add hands each call a different previous total, so the calls that get 0 to 19
        // print and later ones are only counted.
        const auto seen = count_.fetch_add(1, std::memory_order_relaxed);
        if (seen < kFailuresShown) {
            const std::lock_guard lock(print_);
            std::fprintf(stderr, "FAIL value %d base %d: %.*s\n", value, base,
                         static_cast<int>(what.size()), what.data());
        }
    }
    std::uint64_t Count() const { return count_.load(); }

private:
    std::atomic<std::uint64_t> count_{0};
    std::mutex print_;
};

// Reports at most one failure per value: when the text is already wrong, it is not read back.
void CheckDecimal(std::int32_t value, Failures& failures) {
    oracle::TextBuffer buffer{};
    const std::string text = IntToDecimal(value);
    if (text != oracle::ToCharsUpper(value, 10, buffer)) {
        failures.Report(value, 10, "IntToDecimal differs from std::to_chars: " + text);
        return;
    }
    try {
        if (DecimalToInt(text) != value) {
            failures.Report(value, 10, "DecimalToInt(IntToDecimal) differs: " + text);
        }
    } catch (const ConversionFailure& failure) {
        failures.Report(value, 10, failure.what());
    }
}

// Reading back alone would miss a writer and reader that agree on wrong digits, hence the
// comparison with the oracle too. For -255 in base 16 the expected text is "uu": each F (15)
// becomes 'g' + 14. Both checks can fail for one value, so the total counts failed checks, not
// values.
void CheckBase(std::int32_t value, int base, Failures& failures) {
    const std::string text = IntToBase(value, base);
    if (BaseToInt(text, base) != value) {
        failures.Report(value, base, "BaseToInt(IntToBase) differs: " + text);
    }
    oracle::TextBuffer buffer{};
    if (text != oracle::ExpectedDigitText(value, base, buffer)) {
        failures.Report(value, base, "IntToBase differs from std::to_chars: " + text);
    }
}

void CheckValue(std::int32_t value, Failures& failures) {
    CheckDecimal(value, failures);
    for (int base = 2; base <= 16; ++base) {
        // The try sits inside the loop so that an exception in one base is counted and the
        // remaining bases still run.
        try {
            CheckBase(value, base, failures);
        } catch (const ConversionFailure& failure) {
            failures.Report(value, base, failure.what());
        }
    }
}

void Work(const Range& range, std::atomic<std::uint64_t>& nextChunk,
          std::atomic<std::uint64_t>& checked, Failures& failures) {
    for (;;) {
        // Each claim yields a start no other worker gets. The counter runs past range.count at the
        // end, by one chunk per worker, which tells each of them to stop.
        const std::uint64_t start = nextChunk.fetch_add(kChunk);
        if (start >= range.count) {
            return;
        }
        // The last chunk may be short: with a count of 1500000 the second one covers offsets
        // 1048576 to 1499999.
        const std::uint64_t end = std::min(start + kChunk, range.count);
        for (std::uint64_t offset = start; offset < end; ++offset) {
            // The sum is 64-bit and the cast reduces it modulo 2^32: first 2147483647 with offset
            // 1 gives 2147483648, which becomes -2147483648.
            const auto pattern = static_cast<std::uint32_t>(range.first + offset);
            CheckValue(static_cast<std::int32_t>(pattern), failures);
        }
        // Added only once the chunk is done, and with its real length, so the sum ends at exactly
        // range.count, which main waits for.
        checked.fetch_add(end - start);
    }
}

bool ParseArguments(int argc, char** argv, Range& range) {
    if (argc == 1) {
        return true;
    }
    if (argc != 3) {
        return false;
    }
    const std::string_view first = argv[1];
    const std::string_view count = argv[2];
    std::int32_t firstValue = 0;
    const auto firstEnd = std::from_chars(first.data(), first.data() + first.size(), firstValue);
    const auto countEnd = std::from_chars(count.data(), count.data() + count.size(), range.count);
    range.first = static_cast<std::uint32_t>(firstValue);
    // The end pointers must reach the end of each argument, which rejects trailing characters such
    // as "12x"; out-of-range numbers show up in ec.
    return firstEnd.ec == std::errc{} && firstEnd.ptr == first.data() + first.size() &&
           countEnd.ec == std::errc{} && countEnd.ptr == count.data() + count.size() &&
           range.count <= kAllValues;
}

void ShowProgress(const std::atomic<std::uint64_t>& checked, std::uint64_t total,
                  const Failures& failures) {
    const std::uint64_t done = checked.load();
    std::fprintf(stderr, "%llu of %llu values (%.1f%%), %llu failures\n",
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                 total == 0 ? 100.0
                            : 100.0 * static_cast<double>(done) / static_cast<double>(total),
                 static_cast<unsigned long long>(failures.Count()));
}

} // namespace

int main(int argc, char** argv) {
    Range range;
    if (!ParseArguments(argc, argv, range)) {
        std::fprintf(stderr, "usage: %s [FIRST COUNT]  (COUNT at most 4294967296)\n", argv[0]);
        return 2;
    }
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<std::uint64_t> checked{0};
    Failures failures;
    // hardware_concurrency may return 0 when the number is unknown.
    const unsigned threadCount = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threadCount; ++i) {
        workers.emplace_back(Work, std::cref(range), std::ref(nextChunk), std::ref(checked),
                             std::ref(failures));
    }
    const auto started = std::chrono::steady_clock::now();
    auto lastReport = started;
    while (checked.load() < range.count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport >= std::chrono::seconds(10)) {
            ShowProgress(checked, range.count, failures);
            lastReport = now;
        }
    }
    // Destroying the jthreads joins them, so the failure total read below is final.
    workers.clear();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::fprintf(stderr, "%u threads, %.1f s\n", threadCount, elapsed.count());
    std::printf("%llu values checked, %llu failures\n",
                static_cast<unsigned long long>(range.count),
                static_cast<unsigned long long>(failures.Count()));
    return failures.Count() == 0 ? 0 : 1;
}
