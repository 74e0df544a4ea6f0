// A click rule given as a table: the quiet values, the field each marker value resets, values that
// reset nothing, and auto-erase, on plain fields.

#include <QLineEdit>
#include <QTest>
#include <array>

#include "framework/ClickRule.h"
#include "framework/NumberInput.h"

class ClickRuleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void rowOfTheClickedField_data() {
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QStringList>("shown");
    // Field 1 is quiet on 1 and 4; field 2 resets field 1 on 1 and nothing on 4.
    QTest::newRow("quiet value") << 4 << 1 << true << QStringList{"11", "22", "33"};
    QTest::newRow("listed value") << 1 << 2 << false << QStringList{"0", "22", "33"};
    QTest::newRow("listed value, auto-erase") << 3 << 2 << true << QStringList{"11", "", "0"};
    QTest::newRow("value not listed") << 4 << 2 << false << QStringList{"11", "22", "33"};
    QTest::newRow("value not listed, auto-erase") << 4 << 2 << true << QStringList{"11", "", "33"};
    QTest::newRow("nothing solved, auto-erase") << 0 << 1 << true << QStringList{"", "22", "33"};
    QTest::newRow("field without a row") << 1 << 3 << true << QStringList{"11", "22", "33"};
  }

  void rowOfTheClickedField() {
    QFETCH(int, marker);
    QFETCH(int, clicked);
    QFETCH(bool, autoErase);
    QFETCH(QStringList, shown);
    std::array<QLineEdit, 3> fields;
    for (int k = 0; k < 3; ++k) fields[k].setText(QString(2, QChar(u'1' + k)));
    const QList<ClickRule::Row> rule{{1, &marker, {1, 4}, {{2, 2}, {3, 3}}}, {2, &marker, {2}, {{1, 1}, {3, 3}}}};
    NumberInput::AutoErase = autoErase;
    ClickRule::Apply(rule, clicked, [&](int number) { return &fields[number - 1]; });
    NumberInput::AutoErase = false;
    QStringList texts;
    for (const QLineEdit& field : fields) texts << field.text();
    QCOMPARE(texts, shown);
  }
};

QTEST_MAIN(ClickRuleTest)
#include "click_rule_test.moc"
