#pragma once
// One row of a Qt Test table as one call, so that a row reads as one line:
// Row("name", a, b) is QTest::newRow("name") << a << b. The values go by
// value, so string literals arrive as const char* and fill QString columns.

#include <QTest>

template <class... Values> void Row(const char* name, Values... values) {
    (QTest::newRow(name) << ... << values);
}
