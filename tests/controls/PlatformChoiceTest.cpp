// The windowing system the program asks for, from the environment, Qt's own
// command-line options and the displays that open.

#include "internal/PlatformChoice.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The displays that open, by the value their variable holds; every display
// named opens unless a row says otherwise.
struct Reachable {
    // Consulted only when the code under test probes a display, so a value for a variable the row
    // does not set has no effect.
    bool x11 = true;
    bool wayland = true;
};

// The rows fill this by position, so the order of the members matters. reachable comes last and
// has a default, which lets most rows leave it out.
struct Row {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    PlatformChoice expected;
    Reachable reachable{};
};

// GoogleTest finds this by its name and prints the row's name instead of the raw bytes of the
// struct.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const std::map<std::string, std::string> kBoth{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};

class ChoosePlatformTest : public testing::TestWithParam<Row> {};

TEST_P(ChoosePlatformTest, FromEnvironmentAndOptions) {
    const Row& row = GetParam();
    // Answers as getenv does: nullptr for a variable that is not set, an empty string for one that
    // is set to nothing. The rows keep these two cases apart.
    const EnvironmentLookup lookup = [&row](const char* name) -> const char* {
        const auto found = row.environment.find(name);
        return found == row.environment.end() ? nullptr : found->second.c_str();
    };
    // The program's name comes first, as in a real argv, so the options begin at index 1.
    std::vector<std::string> strings{"umrechnen"};
    strings.insert(strings.end(), row.arguments.begin(), row.arguments.end());
    // The pointers lead into strings, which must not grow or change from here on.
    std::vector<char*> argv;
    for (std::string& argument : strings) {
        argv.push_back(argument.data());
    }

    // Each probe is asked about the display its own variable names.
    const auto probe = [&row](const char* variable, bool opens) -> DisplayOpens {
        return [&row, variable, opens](const char* display) {
            // Compares the text, as one side is a std::string. at() throws when the row does not
            // set the variable, so probing a display nobody named fails the test.
            EXPECT_EQ(display, row.environment.at(variable)) << variable;
            return opens;
        };
    };

    EXPECT_EQ(ChoosePlatform(lookup, argv,
                             {.x11 = probe("DISPLAY", row.reachable.x11),
                              .wayland = probe("WAYLAND_DISPLAY", row.reachable.wayland)}),
              row.expected);
}

// The user's choice is taken as it is, without opening any display: a probe
// could only delay a start whose outcome is Qt's.
TEST(ChoosePlatform, UsersChoiceProbesNothing) {
    // Every other name gets ":0", so both displays seem to be there and only the user's choice can
    // keep the probes from being called.
    const EnvironmentLookup lookup = [](const char* name) -> const char* {
        return std::string_view(name) == "QT_QPA_PLATFORM" ? "xcb" : ":0";
    };
    const DisplayOpens unexpected = [](const char* display) {
        ADD_FAILURE() << "probed " << display;
        return false;
    };

    EXPECT_EQ(ChoosePlatform(lookup, {}, {.x11 = unexpected, .wayland = unexpected}),
              PlatformChoice::QtDefault);
}

// With both variables set and both displays open the answer is PreferXcb. Without X11 it becomes
// Wayland, without Wayland it stays PreferXcb, and with neither it is NoDisplay. A choice by
// variable or option gives QtDefault even when the display is gone. A single display that opens
// also gives QtDefault, and NoDisplay once it does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChoosePlatformTest,
    testing::Values(
        Row{"XWaylandBesideWayland", kBoth, {}, PlatformChoice::PreferXcb},
        Row{"OnlyWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, PlatformChoice::QtDefault},
        Row{"OnlyX11", {{"DISPLAY", ":0"}}, {}, PlatformChoice::QtDefault},
        Row{"NoDisplay", {}, {}, PlatformChoice::NoDisplay},
        Row{"EmptyVariablesAreNoDisplay",
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
            {},
            PlatformChoice::NoDisplay},
        Row{"EmptyDisplayBesideWayland",
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}},
            {},
            PlatformChoice::QtDefault},
        Row{"UserChoseWayland",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
            {},
            PlatformChoice::QtDefault},
        Row{"UserChoseOffscreenWithoutDisplay",
            {{"QT_QPA_PLATFORM", "offscreen"}},
            {},
            PlatformChoice::QtDefault},
        Row{"PlatformOption", kBoth, {"-platform", "wayland"}, PlatformChoice::QtDefault},
        Row{"DoubleDashPlatformOption", {}, {"--platform", "offscreen"}, PlatformChoice::QtDefault},
        Row{"OptionValueAloneIsNoOption", kBoth, {"platform"}, PlatformChoice::PreferXcb},
        Row{"XWaylandGoneBesideWayland", kBoth, {}, PlatformChoice::Wayland, {.x11 = false}},
        Row{"WaylandGoneBesideX11", kBoth, {}, PlatformChoice::PreferXcb, {.wayland = false}},
        Row{"BothGone", kBoth, {}, PlatformChoice::NoDisplay, {.x11 = false, .wayland = false}},
        Row{"OnlyX11Gone", {{"DISPLAY", ":0"}}, {}, PlatformChoice::NoDisplay, {.x11 = false}},
        Row{"OnlyWaylandGone",
            {{"WAYLAND_DISPLAY", "wayland-0"}},
            {},
            PlatformChoice::NoDisplay,
            {.wayland = false}},
        Row{"UserChoseX11ThatIsGone",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}},
            {},
            PlatformChoice::QtDefault,
            {.x11 = false}},
        Row{"PlatformOptionWithBothGone",
            kBoth,
            {"-platform", "offscreen"},
            PlatformChoice::QtDefault,
            {.x11 = false, .wayland = false}}),
    [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

} // namespace
