#pragma once
// The Tab cycle of a form: its controls by their tab order, those of equal
// order as the definition adds them.

#include <algorithm>
#include <utility>
#include <vector>

// `controls` holds each control with its tab order, as added.
template <class Control> void SortByTabOrder(std::vector<std::pair<int, Control*>>& controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}
