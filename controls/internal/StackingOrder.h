#pragma once
// The order in which a form stacks its child windows (the z-order), which
// the Tab key follows and by which assistive technology names a field that
// has no name of its own: after the label just before it.
//
// The controls come in tab order (equal orders as added), each right after
// the first label, in the order the labels were added, whose focus control
// it is: that label names it. The other labels of the same control come right
// after it, read beside it but never as its name (the "$" before the base-N
// field). The labels of no control come last.

#include <string>
#include <vector>

struct StackedControl {
    std::string name;
    int tabOrder = 0;
};

struct StackedLabel {
    std::string name;
    std::string focusControl; // "" for none
};

// The names of controls and labels, top first.
std::vector<std::string> StackingOrder(std::vector<StackedControl> controls,
                                       const std::vector<StackedLabel>& labels);

// The label that names the control, "" for none.
std::string NamingLabel(const std::string& control, const std::vector<StackedLabel>& labels);
