// The z-order of a form's child windows, by which assistive technology names
// each field after the label just before it.

#include "internal/StackingOrder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct StackingRow {
    const char* name;
    // Each control is its name and its tab order.
    std::vector<StackedControl> controls; // as added
    // Each label is its own name and the name of the control it belongs to, empty for none.
    std::vector<StackedLabel> labels;     // as added
    Names order;                          // top first
};

// The converter window's controls and labels as its form adds them.
const std::vector<StackedControl> kWindowControls = {
    {"Edit1", 0}, {"Edit2", 1}, {"SpinEdit1", 2}, {"Button3", 3}};
// The order of this list matters for Edit2, which has two labels: Label2 comes before LDollar and
// so is the one that names it.
const std::vector<StackedLabel> kWindowLabels = {{"Label1", "Edit1"},
                                                 {"Label2", "Edit2"},
                                                 {"Label4", "SpinEdit1"},
                                                 {"Label3", ""},
                                                 {"LDollar", "Edit2"}};

// Controls go by tab order, each with its first label just before it and its further labels just
// after it; labels whose control is empty or not there end the list. So C 2, A 0, B 1 with LC and
// LA give LA, A, B, LC, C: B has no label and stands alone. The first row copies the two vectors
// above, which must stay defined before this table to be filled when it is built.
const StackingRow kStackingRows[] = {
    {"the converter window: the $ after the base-N field, the hint last",
     kWindowControls,
     kWindowLabels,
     {"Label1", "Edit1", "Label2", "Edit2", "LDollar", "Label4", "SpinEdit1", "Button3", "Label3"}},
    {"controls added out of tab order",
     {{"C", 2}, {"A", 0}, {"B", 1}},
     {{"LC", "C"}, {"LA", "A"}},
     {"LA", "A", "B", "LC", "C"}},
    {"equal tab orders keep the order of adding",
     {{"Second", 1}, {"First", 1}, {"Zero", 0}},
     {},
     {"Zero", "Second", "First"}},
    {"the first label added names, the later ones follow",
     {{"Field", 0}},
     {{"Sign", "Field"}, {"Caption", "Field"}, {"Unit", "Field"}},
     {"Sign", "Field", "Caption", "Unit"}},
    {"a label of a control that is not there goes last",
     {{"Field", 0}},
     {{"Stray", "Gone"}, {"Caption", "Field"}},
     {"Caption", "Field", "Stray"}},
    {"labels of no control last, in the order added",
     {{"Field", 0}},
     {{"Hint", ""}, {"Note", ""}},
     {"Field", "Hint", "Note"}},
    {"no controls", {}, {{"Hint", ""}}, {"Hint"}},
};

TEST(StackingOrderTest, EachControlAfterTheLabelThatNamesIt) {
    for (const StackingRow& row : kStackingRows) {
        // The rows are no Row, as they have two inputs, so ExpectRows cannot name the one that
        // fails; the trace does.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StackingOrder(row.controls, row.labels), row.order);
    }
}

struct NamingRow {
    const char* control;
    // Empty where no label belongs to the control, as with Button3. Label3 also belongs to none
    // and must not be taken for its name.
    const char* label;
};

// The base-N field has two labels: its caption names it, not the "$".
const NamingRow kNamingRows[] = {
    {"Edit1", "Label1"},
    {"Edit2", "Label2"},
    {"SpinEdit1", "Label4"},
    {"Button3", ""},
};

TEST(StackingOrderTest, TheFirstLabelOfAControlNamesIt) {
    for (const NamingRow& row : kNamingRows) {
        SCOPED_TRACE(row.control);
        // Each row searches the same full list of labels, so Edit2 meets both Label2 and LDollar
        // and has to come back with Label2.
        EXPECT_EQ(NamingLabel(row.control, kWindowLabels), row.label);
    }
}

} // namespace
