// The compiled-in pictures and icons: a missing one would only print a warning at run time.

#include <QImage>
#include <QTest>

#include "framework/PictureBox.h"
#include "support/DataRow.h"

using TestSupport::Row;

// Checks by name that pictures exist for PictureBox, and reads icons from their resource paths to
// check size and colour count. Qt Test runs each test slot once per row added by its matching
// _data slot.
class ResourcesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void picturesLoad_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"lc_circuit", "single_layer_coil", "squirrel"}) Row(name, name);
    // The filter sections and responses.
    for (const char* name : {"PIC1", "PIC2", "PIC3", "PIC4", "PIC5", "PIC6", "PIC7", "PIC8", "PIC9", "PIC10", "PIC11",
                             "PIC12", "low_pass_response", "high_pass_response"})
      Row(name, name);
  }

  void picturesLoad() {
    QFETCH(QString, name);
    QVERIFY(PictureBox::PictureExists(name));
  }

  void iconsLoadAtTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours");
    Row("window", ":/icons/window.xpm", QSize(16, 16), 2);
    Row("application", ":/icons/app.xpm", QSize(32, 32), 16);
  }

  void iconsLoadAtTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    // An icon that cannot be read gives a null image of size 0x0, so the size comparison fails and
    // ends the row.
    const QImage icon(path);
    QCOMPARE(icon.size(), size);
    // Holds each distinct colour once; fully transparent pixels are skipped, so a see-through
    // background does not count towards maxColours.
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (qAlpha(icon.pixel(x, y)) != 0) colours.insert(icon.pixel(x, y));
    QVERIFY(colours.size() <= maxColours);
  }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
