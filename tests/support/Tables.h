#pragma once
// The tests' two tables, read for the C++ drivers: the window's controls
// (controls.tsv) and the cases a user meets in the window (scenarios.tsv).
// Each file's top comment says what its columns and words mean. Texts are
// UTF-8, as the files hold them. A row that breaks the rules throws
// std::runtime_error, naming the row.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tables {

struct Control {
    std::string key;  // the tests' own word for it, as the steps name it
    std::string name; // its object name
    std::string kind; // form, edit, spin, button or label
    std::optional<int> left, top, width, height;
    std::string text; // what it shows at the start
};

// The window and its controls, in the list's order.
const std::vector<Control>& Controls();
const Control& ControlByKey(const std::string& key);

// One action, or one check ("expect" with the check's word first): the
// words that join others (type-into, paste, paste-into) are given as the
// actions they join.
struct Step {
    std::string word;
    std::vector<std::string> arguments;
};

struct Scenario {
    std::string name;
    std::map<std::string, std::string> cannot; // platform: why it cannot show the case
    std::vector<Step> steps;                   // the columns' checks last
};

const std::vector<Scenario>& Scenarios();

} // namespace tables
