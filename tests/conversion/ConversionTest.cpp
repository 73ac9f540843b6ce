#include "Conversion.h"

#include "Oracles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace conversion;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A handler catches every failure through the common base.
static_assert(std::is_base_of_v<ConversionFailure, ConversionError>);
static_assert(std::is_base_of_v<ConversionFailure, DivisionByZero>);
static_assert(std::is_base_of_v<ConversionFailure, IntegerOverflow>);
static_assert(std::is_base_of_v<ConversionFailure, BaseWithoutDigits>);

// Names each parameterised case after the `name` of its row.
struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

// Shows a row by its name in failure messages, not as a byte dump.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Collects what a check over many values found, keeping the first few texts.
class Mismatches {
public:
    void Add(const std::string& what) {
        if (count_++ < 5) {
            first_ += what + "\n";
        }
    }
    void ExpectNone() const { EXPECT_EQ(count_, 0U) << "first mismatches:\n" << first_; }

private:
    std::size_t count_ = 0;
    std::string first_;
};

// ---------------------------------------------------------------------------
// DigitValue and DigitChar

TEST(DigitValue, EveryByteGivesItsDocumentedValue) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<char>(byte);
        EXPECT_EQ(DigitValue(c), oracle::DigitValueOf(c)) << "byte " << byte;
    }
}

struct DigitRow {
    const char* name;
    char character;
    std::int32_t value;
};

class DigitPair : public testing::TestWithParam<DigitRow> {};

TEST_P(DigitPair, ReadsAndWritesBothWays) {
    const DigitRow& row = GetParam();
    EXPECT_EQ(DigitValue(row.character), row.value);
    EXPECT_EQ(DigitChar(row.value), row.character);
}

const DigitRow kDigitPairs[] = {
    // the sixteen digits of bases 2..16
    {"Zero", '0', 0},
    {"Nine", '9', 9},
    {"UpperA", 'A', 10},
    {"UpperF", 'F', 15},
    // digits of bases above 16
    {"UpperG", 'G', 16},
    {"UpperZ", 'Z', 35},
    // negative digits, as IntToBase writes negative values
    {"LowerG", 'g', -1},
    {"LowerU", 'u', -15},
    {"LowerZ", 'z', -20},
};
INSTANTIATE_TEST_SUITE_P(Digits, DigitPair, testing::ValuesIn(kDigitPairs), RowName{});

class DigitValueOneWay : public testing::TestWithParam<DigitRow> {};

TEST_P(DigitValueOneWay, ReadsAs) {
    EXPECT_EQ(DigitValue(GetParam().character), GetParam().value);
}

const DigitRow kOneWayCharacters[] = {
    // lower-case hexadecimal reads as meant, though DigitChar writes upper case
    {"LowerA", 'a', 10},
    {"LowerF", 'f', 15},
    // neighbours of the digit ranges and the characters a user types around
    // numbers are no digits and add nothing
    {"BeforeZero", '/', 0},
    {"AfterNine", ':', 0},
    {"BeforeUpperA", '@', 0},
    {"AfterUpperZ", '[', 0},
    {"BeforeLowerA", '`', 0},
    {"AfterLowerZ", '{', 0},
    {"Blank", ' ', 0},
    {"Minus", '-', 0},
    {"Dollar", '$', 0},
    {"Nul", '\0', 0},
    {"UpperUmlaut", '\xC4', 0},
    {"HighestByte", '\xFF', 0},
    {"UnknownDigitMark", '?', 0},
};
INSTANTIATE_TEST_SUITE_P(Characters, DigitValueOneWay, testing::ValuesIn(kOneWayCharacters),
                         RowName{});

TEST(DigitChar, ReadsBackForEveryDigitItHasALetterFor) {
    for (std::int32_t digit = -20; digit <= 35; ++digit) {
        EXPECT_EQ(DigitValue(DigitChar(digit)), digit) << "digit " << digit;
    }
}

TEST(DigitChar, WritesAQuestionMarkOutsideItsDigits) {
    for (const std::int32_t digit : {36, -21, 100, kMax, kMin}) {
        EXPECT_EQ(DigitChar(digit), '?') << "digit " << digit;
    }
}

// ---------------------------------------------------------------------------
// BaseToInt

struct BaseToIntRow {
    const char* name;
    std::string_view text;
    std::int32_t base;
    std::int32_t expected;
};

class BaseToIntCase : public testing::TestWithParam<BaseToIntRow> {};

TEST_P(BaseToIntCase, Reads) {
    const BaseToIntRow& row = GetParam();
    EXPECT_EQ(BaseToInt(row.text, row.base), row.expected);
}

const BaseToIntRow kBaseToIntRows[] = {
    // main path
    {"Hexadecimal", "5AB2", 16, 23218},
    {"Binary", "101", 2, 5},
    {"LeadingZeros", "00FF", 16, 255},
    {"LowerCaseHexadecimal", "ff", 16, 255},
    // the empty text is 0 in any base
    {"EmptyInBase16", "", 16, 0},
    {"EmptyInBase0", "", 0, 0},
    {"EmptyInLowestBase", "", kMin, 0},
    // the 32-bit limits and the wrap modulo 2^32, read as signed
    {"HighestValue", "7FFFFFFF", 16, kMax},
    {"TopBitIsLowestValue", "80000000", 16, kMin},
    {"AllOnesIsMinusOne", "FFFFFFFF", 16, -1},
    {"NinthDigitWrapsToZero", "100000000", 16, 0},
    {"NineOnesWrapToMinusOne", "FFFFFFFFF", 16, -1},
    {"DecimalPastHighestWraps", "2147483648", 10, kMin},
    {"DecimalAllOnes", "4294967295", 10, -1},
    {"DecimalTwoToThe32", "4294967296", 10, 0},
    // digits are not checked against the base
    {"NineInBinary", "19", 2, 11},
    {"NinesInOctal", "99", 8, 81},
    {"LetterInDecimal", "1A", 10, 20},
    // other characters add 0
    {"LeadingBlank", " 1", 16, 1},
    {"TrailingBlank", "1 ", 16, 16},
    {"SignIsNoDigit", "-1", 10, 1},
    {"UmlautIsNoDigit",
     "\xC4"
     "1",
     10, 1},
    // the letters of negative digits, as IntToBase writes them
    {"NegativeDigits", "uu", 16, -255},
    {"MinusOne", "g", 16, -1},
    {"LowestValueInBinary", "g0000000000000000000000000000000", 2, kMin},
    // bases outside 2..16 follow the same formula
    {"BaseZeroKeepsLastDigit", "12", 0, 2},
    {"BaseOneSumsDigits", "111", 1, 3},
    {"BaseMinusOneAlternates", "112", -1, 2},
    {"NegativeBase", "101", -2, 5},
    {"NegativeBaseMixedDigits", "uF", -16, 255},
    {"Base17", "G0", 17, 16 * 17},
    {"Base36", "Z", 36, 35},
    {"LowestBase", "11", kMin, kMin + 1},
    {"HighestBaseSquaredWraps", "100", kMax, 1},
    {"Base65536SquaredWraps", "100", 65536, 0},
};
INSTANTIATE_TEST_SUITE_P(Texts, BaseToIntCase, testing::ValuesIn(kBaseToIntRows), RowName{});

// Random byte texts in random bases, half of them the bases of the base field,
// against 64-bit arithmetic reduced modulo 2^32.
TEST(BaseToIntRule, AgreesWithWideArithmeticOnRandomTexts) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::int32_t> fieldBase(2, 16);
    std::uniform_int_distribution<std::int32_t> anyBase(kMin, kMax);
    Mismatches mismatches;
    for (int i = 0; i < 100'000; ++i) {
        std::string text(length(random), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        const std::int32_t base = i % 2 == 0 ? fieldBase(random) : anyBase(random);
        const std::int32_t value = BaseToInt(text, base);
        if (value != oracle::ReadDigits(text, base)) {
            mismatches.Add(std::to_string(text.size()) + " bytes in base " + std::to_string(base) +
                           " read as " + std::to_string(value));
        }
    }
    mismatches.ExpectNone();
}

// ---------------------------------------------------------------------------
// IntToBase

struct IntToBaseRow {
    const char* name;
    std::int32_t value;
    std::int32_t base;
    std::string_view expected;
};

class IntToBaseCase : public testing::TestWithParam<IntToBaseRow> {};

// Every text whose digits all have a letter reads back as the value, in any base.
TEST_P(IntToBaseCase, WritesAndReadsBack) {
    const IntToBaseRow& row = GetParam();
    EXPECT_EQ(IntToBase(row.value, row.base), row.expected);
    if (row.expected.find('?') == std::string_view::npos) {
        EXPECT_EQ(BaseToInt(row.expected, row.base), row.value);
    }
}

const IntToBaseRow kIntToBaseRows[] = {
    // main path
    {"Hexadecimal", 23218, 16, "5AB2"},
    {"FF", 255, 16, "FF"},
    {"Octal", 255, 8, "377"},
    {"Binary", 5, 2, "101"},
    // 0 is the digit 0 in every base but 0
    {"ZeroInBinary", 0, 2, "0"},
    {"ZeroInHexadecimal", 0, 16, "0"},
    {"ZeroInBaseOne", 0, 1, "0"},
    {"ZeroInBaseMinusOne", 0, -1, "0"},
    {"ZeroInBase37", 0, 37, "0"},
    {"ZeroInLowestBase", 0, kMin, "0"},
    // the 32-bit limits
    {"HighestInHexadecimal", kMax, 16, "7FFFFFFF"},
    {"HighestInBinary", kMax, 2, "1111111111111111111111111111111"},
    {"HighestInOctal", kMax, 8, "17777777777"},
    {"LowestInHexadecimal", kMin, 16, "n0000000"},
    {"LowestInDecimal", kMin, 10, "hgjmjniljn"},
    {"LowestInBinary", kMin, 2, "g0000000000000000000000000000000"},
    // negative values get the negative digits' letters
    {"MinusOne", -1, 16, "g"},
    {"MinusFifteen", -15, 16, "u"},
    {"MinusSixteen", -16, 16, "g0"},
    {"Minus255", -255, 16, "uu"},
    // bases above 16 go on with letters as far as there are any
    {"Base17", 16, 17, "G"},
    {"Base36", 35, 36, "Z"},
    {"DigitPastZ", 36, 37, "?"},
    {"NegativeDigitZ", -20, 21, "z"},
    {"NegativeDigitPastZ", -21, 22, "?"},
    // negative bases: the quotient changes sign at every step
    {"NegativeBinary", 5, -2, "101"},
    {"NegativeValueInNegativeBinary", -5, -2, "g0g"},
    {"NegativeHexadecimal", 255, -16, "uF"},
    {"LowestInNegativeBinary", kMin, -2, "10000000000000000000000000000000"},
    {"HighestInNegativeBinary", kMax, -2, "1g1g1g1g1g1g1g1g1g1g1g1g1g1g1g1"},
    // bases as large as the values
    {"HighestInItsOwnBase", kMax, kMax, "10"},
    {"LowestInItsOwnBase", kMin, kMin, "10"},
    {"LowestInHighestBase", kMin, kMax, "gg"},
    {"MinusOneInLowestBase", -1, kMin, "g"},
    {"HighestInLowestBase", kMax, kMin, "?"},
};
INSTANTIATE_TEST_SUITE_P(Values, IntToBaseCase, testing::ValuesIn(kIntToBaseRows), RowName{});

enum class Failure { DivisionByZero, IntegerOverflow, BaseWithoutDigits, Other };

Failure KindOf(const ConversionFailure& failure) {
    if (dynamic_cast<const DivisionByZero*>(&failure) != nullptr) {
        return Failure::DivisionByZero;
    }
    if (dynamic_cast<const IntegerOverflow*>(&failure) != nullptr) {
        return Failure::IntegerOverflow;
    }
    if (dynamic_cast<const BaseWithoutDigits*>(&failure) != nullptr) {
        return Failure::BaseWithoutDigits;
    }
    return Failure::Other;
}

struct IntToBaseFailureRow {
    const char* name;
    std::int32_t value;
    std::int32_t base;
    Failure expected;
};

class IntToBaseFailure : public testing::TestWithParam<IntToBaseFailureRow> {};

TEST_P(IntToBaseFailure, RaisesItsKind) {
    const IntToBaseFailureRow& row = GetParam();
    try {
        const std::string text = IntToBase(row.value, row.base);
        ADD_FAILURE() << "no failure, wrote '" << text << "'";
    } catch (const ConversionFailure& failure) {
        EXPECT_EQ(KindOf(failure), row.expected) << failure.what();
        EXPECT_NE(std::string_view(failure.what()), "");
    }
}

const IntToBaseFailureRow kIntToBaseFailures[] = {
    // base 0 fails before the first division, whatever the value
    {"ZeroInBaseZero", 0, 0, Failure::DivisionByZero},
    {"OneInBaseZero", 1, 0, Failure::DivisionByZero},
    {"LowestInBaseZero", kMin, 0, Failure::DivisionByZero},
    // the one quotient that does not fit in 32 bits
    {"LowestInBaseMinusOne", kMin, -1, Failure::IntegerOverflow},
    // bases 1 and -1 never bring a non-zero value to 0
    {"LowestInBaseOne", kMin, 1, Failure::BaseWithoutDigits},
    {"OneInBaseOne", 1, 1, Failure::BaseWithoutDigits},
    {"HighestInBaseOne", kMax, 1, Failure::BaseWithoutDigits},
    {"OneInBaseMinusOne", 1, -1, Failure::BaseWithoutDigits},
    {"MinusOneInBaseMinusOne", -1, -1, Failure::BaseWithoutDigits},
    {"NextToLowestInBaseMinusOne", kMin + 1, -1, Failure::BaseWithoutDigits},
};
INSTANTIATE_TEST_SUITE_P(Failures, IntToBaseFailure, testing::ValuesIn(kIntToBaseFailures),
                         RowName{});

// ---------------------------------------------------------------------------
// The decimal reading rule

struct DecimalRow {
    const char* name;
    std::string_view text;
    std::int32_t expected;
};

class DecimalReading : public testing::TestWithParam<DecimalRow> {};

TEST_P(DecimalReading, Reads) {
    EXPECT_EQ(DecimalToInt(GetParam().text), GetParam().expected);
}

const DecimalRow kReadable[] = {
    // decimal, signed and unsigned
    {"Plain", "42", 42},
    {"Plus", "+7", 7},
    {"Minus", "-7", -7},
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"LeadingZeros", "012", 12},
    // leading blanks are skipped
    {"LeadingBlank", " 42", 42},
    {"LeadingBlanks", "   -42", -42},
    {"BlanksBeforePrefix", "  $2A", 42},
    // the five hexadecimal prefixes, both cases of digits
    {"Dollar", "$2A", 42},
    {"LowerX", "x2A", 42},
    {"UpperX", "X2a", 42},
    {"ZeroLowerX", "0x2A", 42},
    {"ZeroUpperX", "0X2a", 42},
    {"HexadecimalZero", "$0", 0},
    // both sides of the decimal limits
    {"Highest", "2147483647", kMax},
    {"Lowest", "-2147483648", kMin},
    {"PlusHighest", "+2147483647", kMax},
    {"LastTenDigitStep", "2147483640", 2147483640},
    {"NineDigitBound", "214748364", 214748364},
    {"HighestWithLeadingZeros", "00000000002147483647", kMax},
    {"LowestWithLeadingZeros", "-00000000002147483648", kMin},
    // hexadecimal: a 32-bit pattern read as signed, at most eight digits
    {"HexadecimalAllOnes", "$FFFFFFFF", -1},
    {"HexadecimalTopBit", "$80000000", kMin},
    {"HexadecimalHighest", "$7FFFFFFF", kMax},
    {"HexadecimalSevenDigitBound", "$0FFFFFFF", 0x0FFFFFFF},
    {"HexadecimalPastSevenDigitBound", "$10000000", 0x10000000},
    {"HexadecimalLeadingZeros", "$000000000FFFFFFFF", -1},
    {"ZeroXLeadingZeros", "0x00000001", 1},
};
INSTANTIATE_TEST_SUITE_P(Texts, DecimalReading, testing::ValuesIn(kReadable), RowName{});

struct RejectedRow {
    const char* name;
    std::string_view text;
};

class DecimalRejection : public testing::TestWithParam<RejectedRow> {};

TEST_P(DecimalRejection, RaisesConversionError) {
    EXPECT_THROW((void)DecimalToInt(GetParam().text), ConversionError);
}

using namespace std::string_view_literals;

const RejectedRow kRejected[] = {
    // no digits
    {"Empty", ""},
    {"BlankOnly", " "},
    {"BlanksOnly", "   "},
    {"MinusAlone", "-"},
    {"PlusAlone", "+"},
    {"DollarAlone", "$"},
    {"LowerXAlone", "x"},
    {"UpperXAlone", "X"},
    {"ZeroXAlone", "0x"},
    {"BlanksThenDollar", "  $"},
    // blanks are skipped only in front
    {"TrailingBlank", "42 "},
    {"InnerBlank", "4 2"},
    {"BlankAfterSign", "- 1"},
    {"BlankAfterPrefix", "$ 1"},
    {"LeadingTab", "\t42"},
    {"TrailingTab", "42\t"},
    // no hexadecimal after a sign, one sign and one prefix only
    {"MinusDollar", "-$2A"},
    {"PlusDollar", "+$2A"},
    {"MinusZeroX", "-0x2A"},
    {"TwoSigns", "+-1"},
    {"TwoMinus", "--1"},
    {"TwoDollars", "$$1"},
    {"ZeroZeroX", "00x1"},
    {"SignAfterPrefix", "$-1"},
    // characters that are no digit of the form
    {"HexadecimalWithoutPrefix", "2A"},
    {"LetterPastF", "$2G"},
    {"TrailingSign", "1-"},
    {"Exponent", "1e3"},
    {"DecimalPoint", "1.0"},
    {"Umlaut", "12\xC4"},
    {"EmbeddedNul", "1\0"sv},
    {"NegativeDigitLetter", "g"},
    // both sides of the decimal limits
    {"PastHighest", "2147483648"},
    {"PastLowest", "-2147483649"},
    {"PlusPastHighest", "+2147483648"},
    {"ElevenDigits", "21474836470"},
    {"PastNineDigitBound", "2147483650"},
    {"TwoToThe32", "4294967296"},
    {"TwoToThe32WithLeadingZeros", "00004294967296"},
    // hexadecimal: a ninth significant digit
    {"HexadecimalNineDigits", "$100000000"},
    {"HexadecimalNineOnes", "$1FFFFFFFF"},
    {"ZeroXNineDigits", "0x100000000"},
};
INSTANTIATE_TEST_SUITE_P(Texts, DecimalRejection, testing::ValuesIn(kRejected), RowName{});

// Texts assembled at random from the pieces of the rule (blanks, signs,
// prefixes, digits and a few strangers), compared with an independent reader.
std::string RandomDecimalText(std::mt19937& random) {
    static constexpr std::string_view kPrefixes[] = {"",  "",  "",   "+",  "-",  "$",
                                                     "x", "X", "0x", "0X", "-$", " "};
    static constexpr std::string_view kCharacters = "0000123456789aAfFgG $x-+\t";
    std::string text(std::uniform_int_distribution<std::size_t>(0, 2)(random), ' ');
    text +=
        kPrefixes[std::uniform_int_distribution<std::size_t>(0, std::size(kPrefixes) - 1)(random)];
    const auto length = std::uniform_int_distribution<std::size_t>(0, 12)(random);
    std::uniform_int_distribution<std::size_t> digit(0, 13); // mostly decimal digits
    std::uniform_int_distribution<std::size_t> any(0, kCharacters.size() - 1);
    std::bernoulli_distribution stranger(0.03);
    for (std::size_t i = 0; i < length; ++i) {
        text += kCharacters[stranger(random) ? any(random) : digit(random)];
    }
    return text;
}

TEST(DecimalReadingRule, AgreesWithAnIndependentReaderOnRandomTexts) {
    std::mt19937 random(20261218);
    Mismatches mismatches;
    std::size_t accepted = 0;
    for (int i = 0; i < 300'000; ++i) {
        const std::string text = RandomDecimalText(random);
        const auto expected = oracle::ReadDecimal(text);
        try {
            const std::int32_t value = DecimalToInt(text);
            ++accepted;
            if (!expected || *expected != value) {
                mismatches.Add("'" + text + "' read as " + std::to_string(value));
            }
        } catch (const ConversionError&) {
            if (expected) {
                mismatches.Add("'" + text + "' rejected");
            }
        }
    }
    mismatches.ExpectNone();
    // The mix must reach both answers often, or it proves little.
    EXPECT_GT(accepted, 30'000U);
    EXPECT_LT(accepted, 270'000U);
}

// ---------------------------------------------------------------------------
// The decimal writing rule

struct WritingRow {
    const char* name;
    std::int32_t value;
    std::string_view expected;
};

class DecimalWriting : public testing::TestWithParam<WritingRow> {};

TEST_P(DecimalWriting, WritesAndReadsBack) {
    const WritingRow& row = GetParam();
    EXPECT_EQ(IntToDecimal(row.value), row.expected);
    EXPECT_EQ(DecimalToInt(row.expected), row.value);
}

const WritingRow kWritten[] = {
    {"Zero", 0, "0"},
    {"Seven", 7, "7"},
    {"MinusSeven", -7, "-7"},
    {"Ten", 10, "10"},
    {"MinusTen", -10, "-10"},
    {"Billion", 1'000'000'000, "1000000000"},
    {"Highest", kMax, "2147483647"},
    {"Lowest", kMin, "-2147483648"},
    {"NextToLowest", kMin + 1, "-2147483647"},
};
INSTANTIATE_TEST_SUITE_P(Values, DecimalWriting, testing::ValuesIn(kWritten), RowName{});

// ---------------------------------------------------------------------------
// Properties over a large, fixed sample of values: every value within two of
// a power of a base 2..16 and of its negation, both sides of every limit, and
// a few million values from a seeded generator.

void AddIfInRange(std::vector<std::int32_t>& values, std::int64_t value) {
    if (value >= kMin && value <= kMax) {
        values.push_back(static_cast<std::int32_t>(value));
    }
}

std::vector<std::int32_t> BuildSample() {
    std::vector<std::int32_t> values;
    constexpr std::int64_t kBeyond = std::int64_t{1} << 33;
    for (std::int64_t base = 2; base <= 16; ++base) {
        for (std::int64_t power = 1; power < kBeyond; power *= base) {
            for (std::int64_t near = power - 2; near <= power + 2; ++near) {
                AddIfInRange(values, near);
                AddIfInRange(values, -near);
            }
        }
    }
    constexpr std::int64_t kLimits[] = {0,          kMax,       kMin,       214748364,
                                        2147483640, 0x0FFFFFFF, 0x10000000, 0xFFFFFFFF};
    for (const std::int64_t limit : kLimits) {
        for (std::int64_t near = limit - 10; near <= limit + 10; ++near) {
            AddIfInRange(values, near);
            AddIfInRange(values, -near);
        }
    }
    std::mt19937 random(1'000'003);
    for (int i = 0; i < 2'000'000; ++i) {
        values.push_back(static_cast<std::int32_t>(random()));
    }
    return values;
}

const std::vector<std::int32_t>& Sample() {
    static const std::vector<std::int32_t> sample = BuildSample();
    return sample;
}

class EveryBase : public testing::TestWithParam<std::int32_t> {};

TEST_P(EveryBase, DigitTextIsCanonicalAndReadsBack) {
    const std::int32_t base = GetParam();
    Mismatches mismatches;
    oracle::TextBuffer buffer{};
    for (const std::int32_t value : Sample()) {
        const std::string text = IntToBase(value, base);
        if (BaseToInt(text, base) != value) {
            mismatches.Add(std::to_string(value) + " as '" + text + "' does not read back");
        }
        if (text != oracle::ExpectedDigitText(value, base, buffer)) {
            mismatches.Add(std::to_string(value) + " written as '" + text + "'");
        }
    }
    mismatches.ExpectNone();
}

INSTANTIATE_TEST_SUITE_P(Bases, EveryBase, testing::Range(2, 17),
                         [](const testing::TestParamInfo<std::int32_t>& base) {
                             return "Base" + std::to_string(base.param);
                         });

TEST(DecimalRules, WritingMatchesToCharsAndReadsBack) {
    Mismatches mismatches;
    oracle::TextBuffer buffer{};
    for (const std::int32_t value : Sample()) {
        const std::string text = IntToDecimal(value);
        if (text != oracle::ToCharsUpper(value, 10, buffer)) {
            mismatches.Add(std::to_string(value) + " written as '" + text + "'");
        } else if (DecimalToInt(text) != value) {
            mismatches.Add("'" + text + "' does not read back");
        }
    }
    mismatches.ExpectNone();
}

} // namespace
