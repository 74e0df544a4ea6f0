#pragma once
// One row of a Qt Test data table as one call: Row("name", a, b, c) is QTest::newRow("name") << a << b
// << c. A call's arguments wrap like any other, where clang-format breaks a << chain between every two
// string literals; the values go through QTest's own operator<<, so "text" still fills a QString column.

#include <QTest>

namespace TestSupport {

template <typename... Values>
void Row(const char* name, const Values&... values) {
  (QTest::newRow(name) << ... << values);
}

}  // namespace TestSupport
