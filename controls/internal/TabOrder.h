#pragma once
// The Tab cycle of a form: its controls by their tab order, those of equal
// order as the definition adds them.

#include <algorithm>
#include <utility>
#include <vector>

// `items` holds the controls as added; `tabOrderOf` gives each one's order.
template <class Item, class TabOrderOf>
void SortByTabOrder(std::vector<Item>& items, TabOrderOf tabOrderOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return tabOrderOf(a) < tabOrderOf(b); });
}

// `controls` holds each control with its tab order, as added.
template <class Control> void SortByTabOrder(std::vector<std::pair<int, Control*>>& controls) {
    SortByTabOrder(controls, [](const std::pair<int, Control*>& entry) { return entry.first; });
}
