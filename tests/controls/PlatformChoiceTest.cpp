// The windowing system the program asks for, from the environment and Qt's
// own command-line options.

#include "internal/PlatformChoice.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    PlatformChoice expected;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

const std::map<std::string, std::string> kBoth{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};

class ChoosePlatformTest : public testing::TestWithParam<Row> {};

TEST_P(ChoosePlatformTest, FromEnvironmentAndOptions) {
    const Row& row = GetParam();
    const EnvironmentLookup lookup = [&row](const char* name) -> const char* {
        const auto found = row.environment.find(name);
        return found == row.environment.end() ? nullptr : found->second.c_str();
    };
    std::vector<std::string> strings{"umrechnen"};
    strings.insert(strings.end(), row.arguments.begin(), row.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : strings) {
        argv.push_back(argument.data());
    }

    EXPECT_EQ(ChoosePlatform(lookup, argv), row.expected);
}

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
        Row{"OptionValueAloneIsNoOption", kBoth, {"platform"}, PlatformChoice::PreferXcb}),
    [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

} // namespace
