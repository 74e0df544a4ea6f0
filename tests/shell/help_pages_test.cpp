// The help pages: every calculation window's worked example, read from its page and run through the
// window's widgets, shows exactly the numbers the page prints (the shared page's example runs in the
// LC window); every link and picture of every page is there.

#include <QDir>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "colourcode/ResistorColourCodeWindow.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "support/DataRow.h"
#include "support/HelpExamples.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"
#include "transformer/MainsTransformerWindow.h"

using TestSupport::Row;

namespace {

// A window as the program opens it first: the class-wide state of program start.
template <class W>
QWidget* Fresh() {
  if constexpr (requires { W::ResetState(); }) W::ResetState();
  return new W();
}

struct CalculatorPage {
  const char* page;
  QWidget* (*open)();
};

const CalculatorPage kCalculatorPages[] = {
    {"lc_circuit.html", Fresh<LcCircuitWindow>},
    {"low_pass_filter.html", Fresh<LowPassFilterWindow>},
    {"high_pass_filter.html", Fresh<HighPassFilterWindow>},
    {"band_filter.html", Fresh<BandFilterWindow>},
    {"single_layer_coil.html", Fresh<SingleLayerCoilWindow>},
    {"multi_layer_coil.html", Fresh<MultiLayerCoilWindow>},
    {"ferrite_ring_coil.html", Fresh<FerriteRingCoilWindow>},
    {"printed_spiral.html", Fresh<PrintedSpiralWindow>},
    {"straight_wire.html", Fresh<StraightWireWindow>},
    {"ohms_law.html", Fresh<OhmsLawWindow>},
    {"parallel_resistors.html", Fresh<ParallelResistorsWindow>},
    {"dropping_resistor.html", Fresh<DroppingResistorWindow>},
    {"mains_transformer.html", Fresh<MainsTransformerWindow>},
    {"resistor_colour_code.html", Fresh<ResistorColourCodeWindow>},
    {"inductor_colour_code.html", Fresh<InductorColourCodeWindow>},
    {"fields.html", Fresh<LcCircuitWindow>},
};

QString Source(const QString& page) {
  QFile file(QStringLiteral(":/help/") + page);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { TestSupport::CloseAllWindows(); }

  // Every example of every calculator page, each in a window opened afresh.
  void examplesGiveWhatThePagePrints_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("example");
    for (int w = 0; w < int(std::size(kCalculatorPages)); ++w) {
      const QString page = QString::fromLatin1(kCalculatorPages[w].page);
      const QList<HelpExamples::Example> examples = HelpExamples::ExamplesOf(page);
      for (int e = 0; e < examples.size(); ++e) Row(qPrintable(QStringLiteral("%1 #%2").arg(page).arg(e + 1)), w, e);
    }
  }
  void examplesGiveWhatThePagePrints() {
    QFETCH(int, window);
    QFETCH(int, example);
    const CalculatorPage& entry = kCalculatorPages[window];
    const HelpExamples::Example steps = HelpExamples::ExamplesOf(QString::fromLatin1(entry.page)).at(example);
    TestSupport::ResetInput();
    QWidget* opened = entry.open();
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    HelpExamples::Run(opened, steps);
  }

  // A page without an example, or an example that reads nothing, would check nothing.
  void everyCalculatorPageHasAnExampleThatReadsResults() {
    for (const CalculatorPage& entry : kCalculatorPages) {
      const QString page = QString::fromLatin1(entry.page);
      const QList<HelpExamples::Example> examples = HelpExamples::ExamplesOf(page);
      QVERIFY2(!examples.isEmpty(), qPrintable(page));
      for (const HelpExamples::Example& example : examples)
        QVERIFY2(
            std::any_of(example.begin(), example.end(), [](const HelpExamples::Step& s) { return s.action == "read"; }),
            qPrintable(page));
    }
  }

  // Links lead to pages that exist, pictures are pictures that load.
  void linksAndPicturesResolve() {
    static const QRegularExpression link(QStringLiteral(R"(<a\s[^>]*href="([^"#]*)(#[^"]*)?")"));
    static const QRegularExpression picture(QStringLiteral(R"(<img\s[^>]*src="qrc:([^"?]+)(\?[^"]*)?")"));
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
    QVERIFY(pages.contains("index.html"));
    for (const QString& page : pages) {
      const QString html = Source(page);
      QVERIFY2(html.contains("<title>"), qPrintable(page));
      for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
        const QString target = m.captured(1);
        if (target.isEmpty()) continue;  // an anchor on the same page
        QVERIFY2(pages.contains(target), qPrintable(page + " links to " + target));
      }
      for (const QRegularExpressionMatch& m : picture.globalMatch(html))
        QVERIFY2(QSvgRenderer(QLatin1Char(':') + m.captured(1)).isValid(),
                 qPrintable(page + " shows " + m.captured(1)));
    }
  }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
