// The click of a label or field: the left button let go over the widget, nothing else.

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "framework/LeftClick.h"
#include "support/DataRow.h"

using TestSupport::Row;

// Hands mouse events built by hand straight to IsLeftClickOn and compares its verdict with a
// table, so no window is shown and no event delivery takes part. The table varies event type,
// button and position around a widget of fixed size; a separate test covers a null widget and an
// event of another class.
class LeftClickTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void onlyTheLeftButtonLetGoOverTheWidget_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");  // in a widget of 40 x 20
    QTest::addColumn<bool>("click");
    const int release = QEvent::MouseButtonRelease;
    Row("left let go inside", release, int(Qt::LeftButton), QPoint(20, 10), true);
    // Positions count from 0, so a width of 40 and a height of 20 end at (39, 19); x = 40 and y =
    // 20 are the first points outside.
    Row("left let go on the last pixel", release, int(Qt::LeftButton), QPoint(39, 19), true);
    Row("left let go on the first pixel", release, int(Qt::LeftButton), QPoint(0, 0), true);
    Row("left let go right of it", release, int(Qt::LeftButton), QPoint(40, 10), false);
    Row("left let go below it", release, int(Qt::LeftButton), QPoint(20, 20), false);
    Row("left let go above it", release, int(Qt::LeftButton), QPoint(20, -1), false);
    Row("right let go inside", release, int(Qt::RightButton), QPoint(20, 10), false);
    Row("middle let go inside", release, int(Qt::MiddleButton), QPoint(20, 10), false);
    Row("left pressed inside", int(QEvent::MouseButtonPress), int(Qt::LeftButton), QPoint(20, 10), false);
    Row("left double click", int(QEvent::MouseButtonDblClick), int(Qt::LeftButton), QPoint(20, 10), false);
  }

  void onlyTheLeftButtonLetGoOverTheWidget() {
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(bool, click);
    QWidget widget;
    // Must stay in step with the points in the table, which sit right at these edges.
    widget.resize(40, 20);
    // On a release the button is no longer among the held ones.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const QMouseEvent event(QEvent::Type(type), QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::MouseButton(button),
                            held, Qt::NoModifier);
    QCOMPARE(IsLeftClickOn(&widget, &event), click);
  }

  void noWidgetNoClick() {
    const QMouseEvent event(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
    QVERIFY(!IsLeftClickOn(nullptr, &event));
    QWidget widget;
    // A plain QEvent, not a QMouseEvent: the type has to be checked before the event is cast and
    // its button or position read.
    const QEvent other(QEvent::Enter);
    QVERIFY(!IsLeftClickOn(&widget, &other));
  }
};

QTEST_MAIN(LeftClickTest)
#include "left_click_test.moc"
