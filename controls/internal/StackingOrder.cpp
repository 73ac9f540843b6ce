/*
 * Walks the sorted controls, putting each one's labels around it, then appends the labels left
 * over. Labels and controls are matched by name alone, and the placed flags carry the matches from
 * the first pass to the last.
 */
#include "internal/StackingOrder.h"

#include "internal/TabOrder.h"

#include <algorithm>

std::string NamingLabel(const std::string& control, const std::vector<StackedLabel>& labels) {
    const auto naming = std::find_if(labels.begin(), labels.end(), [&](const StackedLabel& label) {
        return label.focusControl == control;
    });
    return naming != labels.end() ? naming->name : std::string();
}

std::vector<std::string> StackingOrder(std::vector<StackedControl> controls,
                                       const std::vector<StackedLabel>& labels) {
    // The controls are the function's own copy, so the caller's order stays as it was.
    SortByTabOrder(controls, [](const StackedControl& control) { return control.tabOrder; });
    std::vector<std::string> order;
    std::vector<bool> placed(labels.size(), false);
    for (const StackedControl& control : controls) {
        const std::string naming = NamingLabel(control.name, labels);
        // An empty result means no label, so nothing goes before the control.
        if (!naming.empty()) {
            order.push_back(naming);
        }
        order.push_back(control.name);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].focusControl == control.name) {
                placed[i] = true;
                // The naming label already stands before the control. Labels A and B, both for X,
                // give A, X, B.
                if (labels[i].name != naming) {
                    order.push_back(labels[i].name);
                }
            }
        }
    }
    // Labels whose focus control is not among the controls end up here too.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!placed[i]) {
            order.push_back(labels[i].name);
        }
    }
    return order;
}
