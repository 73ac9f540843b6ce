// Where the form stands on the desktop, which scroll bars it shows, how far
// it scrolls to bring a control into view, and its Tab cycle.

#include "internal/FormLayout.h"

#include "RuleTable.h"
#include "internal/TabOrder.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The desktop's first pixel and width, and the window's; where it starts.
using Centring = Row<std::tuple<int, int, int>, int>;

TEST(FormLayoutTest, TheWindowStandsInTheMiddleOfTheDesktopNeverBeforeItsStart) {
    const Centring cases[] = {
        {"one monitor", {0, 1280, 326}, 477},
        {"an odd margin rounds down", {0, 1281, 326}, 477},
        {"exactly as wide as the desktop", {0, 326, 326}, 0},
        {"wider than the desktop keeps to its start", {0, 200, 326}, 0},
        {"a desktop left of the primary monitor", {-1280, 2560, 326}, -163},
        {"wider than a desktop that starts below zero", {-100, 200, 326}, -100},
        {"a desktop that starts further on", {1024, 768, 144}, 1336},
    };
    ExpectRows(cases, [](const auto& place) {
        const auto [first, available, length] = place;
        return CentredStart(first, available, length);
    });
}

// What the controls need and the client area without bars, with bars 17
// pixels thick; which bars show.
using Bars = Row<std::pair<Extent, Extent>, ScrollBarsShown>;

TEST(FormLayoutTest, ABarShowsWhenTheControlsDoNotFitWithoutItOrBesideTheOther) {
    constexpr ScrollBarsShown kNone{false, false};
    constexpr ScrollBarsShown kAcross{true, false};
    constexpr ScrollBarsShown kDown{false, true};
    constexpr ScrollBarsShown kBoth{true, true};
    const Bars cases[] = {
        {"the designed size", {{305, 109}, {310, 105 + 5}}, kNone},
        {"an exact fit", {{305, 109}, {305, 109}}, kNone},
        {"one pixel too narrow", {{305, 109}, {304, 200}}, kAcross},
        {"one pixel too low", {{305, 109}, {400, 108}}, kDown},
        {"the bar across leaves too little height", {{305, 109}, {304, 120}}, kBoth},
        {"the bar across leaves just enough height", {{305, 109}, {304, 126}}, kAcross},
        {"the bar down leaves too little width", {{305, 109}, {310, 100}}, kBoth},
        {"the bar down leaves just enough width", {{305, 109}, {322, 100}}, kDown},
        {"too small both ways", {{305, 109}, {100, 50}}, kBoth},
        {"no controls", {{0, 0}, {0, 0}}, kNone},
    };
    ExpectRows(cases, [](const auto& sizes) {
        return ScrollBarsFor(sizes.first, sizes.second, {17, 17});
    });
}

// The offset now, the control's first and past pixel, the view's length; the
// offset that shows it.
using Scroll = Row<std::tuple<int, int, int, int>, int>;

TEST(FormLayoutTest, ScrollingIntoViewMovesAsLittleAsItCan) {
    const Scroll cases[] = {
        {"in view stays", {0, 16, 137, 200}, 0},
        {"in view while scrolled stays", {10, 16, 137, 200}, 10},
        {"before the view scrolls back to its start", {50, 16, 137, 200}, 16},
        {"past the view scrolls to its end", {0, 184, 305, 200}, 105},
        {"its end just in view stays", {105, 184, 305, 200}, 105},
        {"longer than the view shows its start", {0, 100, 400, 200}, 100},
        {"at the very start", {30, 0, 25, 200}, 0},
    };
    ExpectRows(cases, [](const auto& scroll) {
        const auto [offset, first, past, view] = scroll;
        return OffsetShowing(offset, first, past, view);
    });
}

using Cycle = std::vector<std::pair<int, const char*>>;

// Controls with their tab order as added; their names in the Tab cycle.
using Ordered = Row<Cycle, std::vector<std::string>>;

TEST(TabOrderTest, TheCycleFollowsTheTabOrderEqualOrdersAsAdded) {
    const Ordered cases[] = {
        {"added in order",
         {{0, "Edit1"}, {1, "Edit2"}, {2, "SpinEdit1"}, {3, "Button3"}},
         {"Edit1", "Edit2", "SpinEdit1", "Button3"}},
        {"added backwards",
         {{3, "Button3"}, {2, "SpinEdit1"}, {1, "Edit2"}, {0, "Edit1"}},
         {"Edit1", "Edit2", "SpinEdit1", "Button3"}},
        {"equal orders as added", {{1, "b"}, {0, "a"}, {1, "c"}, {1, "d"}}, {"a", "b", "c", "d"}},
        {"gaps between orders",
         {{10, "late"}, {-5, "early"}, {4, "middle"}},
         {"early", "middle", "late"}},
        {"none", {}, {}},
    };
    ExpectRows(cases, [](Cycle controls) {
        SortByTabOrder(controls);
        std::vector<std::string> names;
        for (const auto& [order, name] : controls) {
            names.emplace_back(name);
        }
        return names;
    });
}

} // namespace
