/*
 * Turns the two tab-separated test tables into the lists the drivers walk through, each read once
 * and then kept. ReadTable makes a map from column name to cell for each row, and Controls and
 * Scenarios build their structs from those maps. A scenario's steps cell goes through Tokens,
 * which splits it and decodes its quoted texts, and then through Append, which spells joined words
 * out as plain actions. The check columns follow as "expect" steps. Bad input surfaces as an
 * exception on the first call that needs the table.
 */
#include "Tables.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tables {
namespace {

using Row = std::map<std::string, std::string>;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream split(line);
    std::string cell;
    while (std::getline(split, cell, '\t')) {
        cells.push_back(cell);
    }
    // getline yields no last piece after a closing tab, so the empty cell there is added by hand:
    // "a\t\tb\t" gives a, empty, b, empty.
    if (!line.empty() && line.back() == '\t') {
        cells.emplace_back();
    }
    return cells;
}

// The rows of a tab-separated file of the tables' folder, keyed by its
// header; a cell missing at a row's end is empty.
std::vector<Row> ReadTable(const std::string& file) {
    std::ifstream in(std::string(UMRECHNEN_TEST_TABLES) + "/" + file);
    if (!in) {
        throw std::runtime_error("cannot read " + file);
    }
    std::vector<std::string> header;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        // This test comes before the header is taken, so comment lines may stand above the header
        // as well as between rows.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        if (cells.size() > header.size()) {
            throw std::runtime_error(file + ": a row of more cells than columns: " + line);
        }
        // Padding gives each row an entry for every header column, so a later at() fails only when
        // the header itself lacks the column.
        cells.resize(header.size());
        Row row;
        for (size_t i = 0; i < header.size(); ++i) {
            row[header[i]] = cells[i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// An empty cell means no value, which keeps it apart from 0; a cell that doesn't start with a
// number makes stoi throw.
std::optional<int> Number(const std::string& cell) {
    return cell.empty() ? std::nullopt : std::optional<int>(std::stoi(cell));
}

// Encodes one code point as one to four UTF-8 bytes, the lead byte carrying the top bits and each
// further byte six more. The shifts bind tighter than & and |, so U+20AC becomes E2, 82, AC.
std::string Utf8(char32_t point) {
    std::string out;
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// What the escape at `at`, just after its backslash, stands for; moves `at`
// past it.
std::string Escaped(const std::string& cell, size_t& at) {
    if (at >= cell.size()) {
        throw std::runtime_error("a \\ at the end of " + cell);
    }
    const char c = cell[at++];
    switch (c) {
    case 'n':
        return "\n";
    case 'r':
        return "\r";
    case 't':
        return "\t";
    case '"':
    case '\\':
        return std::string(1, c);
    case 'u': {
        const size_t close = cell.find('}', at);
        if (at >= cell.size() || cell[at] != '{' || close == std::string::npos) {
            throw std::runtime_error("a \\u without {HEX} in " + cell);
        }
        const auto point = std::stoul(cell.substr(at + 1, close - at - 1), nullptr, 16);
        at = close + 1;
        return Utf8(static_cast<char32_t>(point));
    }
    default:
        throw std::runtime_error(std::string("unknown escape \\") + c + " in " + cell);
    }
}

// The "*N" after a quoted piece at `at`, moving past it; 1 when there is none.
int Repeats(const std::string& cell, size_t& at) {
    if (at >= cell.size() || cell[at] != '*') {
        return 1;
    }
    size_t digits = 0;
    const int times = std::stoi(cell.substr(at + 1), &digits);
    // Moves past the star and the digits stoi consumed, so "*12" advances `at` by three.
    at += 1 + digits;
    return times;
}

// Reads one quoted piece from `at`, just after its opening quote, up to and
// past its closing quote and any "*N" after it.
std::string QuotedPiece(const std::string& cell, size_t& at) {
    std::string piece;
    while (at < cell.size() && cell[at] != '"') {
        const char c = cell[at++];
        // Escaped consumes the character after the backslash itself, so an escaped quote never
        // reaches the loop's test and doesn't end the piece.
        piece += c == '\\' ? Escaped(cell, at) : std::string(1, c);
    }
    if (at >= cell.size()) {
        throw std::runtime_error("an unclosed quote in " + cell);
    }
    ++at; // the closing quote
    std::string repeated;
    // Repeats runs once, in the loop's initialiser, and moves `at` past the count; "ab"*3 gives
    // ababab, and a count of 0 gives an empty text.
    for (int times = Repeats(cell, at); times > 0; --times) {
        repeated += piece;
    }
    return repeated;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The cell's steps, each as its arguments: a bare word, or a text whose
// quoted pieces, written one after the other, are joined.
std::vector<std::vector<std::string>> Tokens(const std::string& cell) {
    // Starting with one empty step keeps back() valid from the first character on, and lets
    // callers take front() even for an empty cell.
    std::vector<std::vector<std::string>> steps(1);
    bool joining = false; // whether the next quoted piece joins the last argument
    size_t at = 0;
    while (at < cell.size()) {
        const char c = cell[at];
        // Blanks leave `joining` alone, so "ab"*2 "c" is the single argument ababc; only a bare
        // word or a semicolon separates two quoted texts.
        if (IsBlank(c)) {
            ++at;
        } else if (c == ';') {
            ++at;
            steps.emplace_back();
            joining = false;
        } else if (c == '"') {
            ++at;
            std::string piece = QuotedPiece(cell, at);
            if (joining) {
                steps.back().back() += piece;
            } else {
                steps.back().push_back(std::move(piece));
            }
            joining = true;
        } else {
            const size_t end = cell.find_first_of(" \t;\"", at);
            steps.back().push_back(cell.substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? cell.size() : end;
            joining = false;
        }
    }
    return steps;
}

// Declared ahead because AppendInto and Append call each other.
void Append(std::vector<Step>& steps, const std::string& word, std::vector<std::string> arguments);

// "type-into C T", "paste-into C T": a click into C, select-all, and the
// typing or paste of T.
void AppendInto(std::vector<Step>& steps, const std::string& action,
                const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        throw std::runtime_error(action + "-into takes a control and a text");
    }
    Append(steps, "click", {arguments[0]});
    Append(steps, "select-all", {});
    // Goes back through Append so that a paste is expanded too: paste-into C T ends as click C,
    // select-all, clipboard T, key Ctrl+V.
    Append(steps, action, {arguments[1]});
}

void Append(std::vector<Step>& steps, const std::string& word, std::vector<std::string> arguments) {
    if (word == "type-into") {
        AppendInto(steps, "type", arguments);
    } else if (word == "paste-into") {
        AppendInto(steps, "paste", arguments);
    } else if (word == "paste") {
        Append(steps, "clipboard", std::move(arguments));
        Append(steps, "key", {"Ctrl+V"});
    } else {
        // Any other word passes through unchecked, with its arguments as written.
        steps.push_back({word, std::move(arguments)});
    }
}

std::vector<Step> StepsOf(const std::string& cell) {
    std::vector<Step> steps;
    for (std::vector<std::string>& step : Tokens(cell)) {
        // An empty cell or a semicolon at the end leaves a step without words, which is no action.
        if (step.empty()) {
            continue;
        }
        // Copied before the erase, which shifts the arguments into the word's place.
        const std::string word = step.front();
        step.erase(step.begin());
        Append(steps, word, std::move(step));
    }
    return steps;
}

constexpr std::array kPlatforms = {"linux", "wine", "web"};
// The checks are appended in this order, after all of the row's own steps.
constexpr std::array kCheckColumns = {"decimal", "baseN", "base",    "caption",
                                      "dollar",  "focus", "selected"};

Scenario ScenarioOf(const Row& row) {
    Scenario scenario{row.at("name"), {}, {}};
    try {
        scenario.steps = StepsOf(row.at("steps"));
        for (const char* column : kCheckColumns) {
            // An empty cell checks nothing; to expect an empty text the cell must hold a pair of
            // quotes, which Tokens turns into one empty argument.
            if (const std::string& cell = row.at(column); !cell.empty()) {
                std::vector<std::string> check = Tokens(cell).front();
                // The column name becomes the check's word: 255 under decimal gives expect with
                // the arguments decimal and 255.
                check.insert(check.begin(), column);
                scenario.steps.push_back({"expect", std::move(check)});
            }
        }
    } catch (const std::exception& fault) {
        // Wraps whatever the parsing threw, stoi's own exceptions included, so that the message
        // names the row.
        throw std::runtime_error("scenarios.tsv, row " + scenario.name + ": " + fault.what());
    }
    for (const char* platform : kPlatforms) {
        if (const std::string& reason = row.at(platform); !reason.empty()) {
            // Only platforms with a reason get an entry, so a platform absent from the map can
            // show the case.
            scenario.cannot[platform] = reason;
        }
    }
    return scenario;
}

} // namespace

const std::vector<Control>& Controls() {
    // Initialised on the first call and kept until the program ends, so references to its elements
    // stay valid; if reading throws, the next call reads again.
    static const std::vector<Control> controls = [] {
        std::vector<Control> read;
        for (const Row& row : ReadTable("controls.tsv")) {
            // The values follow the order of Control's fields, so a change there must be matched
            // here.
            read.push_back({row.at("key"), row.at("name"), row.at("kind"), Number(row.at("left")),
                            Number(row.at("top")), Number(row.at("width")),
                            Number(row.at("height")), row.at("text")});
        }
        return read;
    }();
    return controls;
}

// Searches in table order, so the first of two rows with the same key would be found; an unknown
// key throws rather than returning an empty control.
const Control& ControlByKey(const std::string& key) {
    for (const Control& control : Controls()) {
        if (control.key == key) {
            return control;
        }
    }
    throw std::runtime_error("no control " + key + " in controls.tsv");
}

const std::vector<Scenario>& Scenarios() {
    // Reads all rows before returning any, so one faulty row fails the whole call.
    static const std::vector<Scenario> scenarios = [] {
        std::vector<Scenario> read;
        for (const Row& row : ReadTable("scenarios.tsv")) {
            read.push_back(ScenarioOf(row));
        }
        return read;
    }();
    return scenarios;
}

} // namespace tables
