#pragma once
// One table per rule: named rows of what goes in and what the rule gives.

#include <cstddef>
#include <gtest/gtest.h>

template <class In, class Out> struct Row {
    const char* name;
    In in;
    Out out;
};

// Each row's `in` through `rule` gives the row's `out`.
template <class In, class Out, std::size_t N, class Rule>
void ExpectRows(const Row<In, Out> (&rows)[N], Rule rule) {
    for (const Row<In, Out>& row : rows) {
        EXPECT_EQ(rule(row.in), row.out) << row.name;
    }
}
