#include "core/model/flowmar_doc.h"
#include "support/fake_ui_port.h"
#include "support/local_zone.h"
#include "ui/app/flowmar_app.h"
#include "ui/app/main_frame.h"
#include "ui/views/page_footer_painter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>

namespace flowmar {
namespace {

// 2026-03-14 09:26:53 UTC.
constexpr std::time_t kPrintedAt = 1773480413;

// The clock every footer reads set for one test, and the wall clock again after it.
class SetPrintClock {
public:
    explicit SetPrintClock(std::time_t at) { setPrintClock(at); }
    ~SetPrintClock() { setPrintClock(std::nullopt); }
    SetPrintClock(const SetPrintClock&) = delete;
    SetPrintClock& operator=(const SetPrintClock&) = delete;
};

// The text of each page of a PDF as pdftotext reads it back, in page order.
QStringList pdfPageTexts(const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils, installed by scripts/deps) is missing";
        return {};
    }
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    // Each page ends in a form feed.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// Whether the page's text has the three texts of its footer on one line, in their order.
bool hasFooterLine(const QString& page, const QString& name, const QString& printed,
                   const QString& number) {
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(name);
        const qsizetype when = line.indexOf(printed);
        const qsizetype which = line.indexOf(number);
        if (at >= 0 && when > at && which > when) {
            return true;
        }
    }
    return false;
}

TEST(PrintedPageFooter, EveryPrintedPageNamesTheFileTheTimeAndItsNumber) {
    const testing::LocalZone zone("UTC0");
    const SetPrintClock clock(kPrintedAt);
    const QString printed = QStringLiteral("Printed 2026-03-14 09:26");
    const struct {
        const char* file;
        const char* view; // --print-view's value, or none for the file's first view
        const char* why;
    } cases[] = {
        {"boosters.dct", nullptr, "the Summary of Input Data, one page laid out by the core"},
        {"boosters.dct", "graph", "the Graph View's chart, stretched an inch inside the page"},
        {"boosters.dct", "fan-input", "a report of pages planned by the core"},
        {"fan-database.fdb", nullptr, "a fan database's grid, printed by its own grid printer"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        QStringList arguments{QStringLiteral(FLOWMAR_EXAMPLES "/") + QString::fromUtf8(c.file),
                              QStringLiteral("--print-to"), pdf};
        if (c.view != nullptr) {
            arguments << QStringLiteral("--print-view") << QString::fromUtf8(c.view);
        }
        CFlowmarApp app;
        app.initInstance(arguments);
        const QStringList pages = pdfPageTexts(pdf);
        ASSERT_FALSE(pages.isEmpty()) << c.why;
        const qsizetype count = pages.size();
        for (qsizetype page = 0; page < count; ++page) {
            const QString number = QStringLiteral("Page %1 of %2").arg(page + 1).arg(count);
            EXPECT_TRUE(hasFooterLine(pages[page], QString::fromUtf8(c.file), printed, number))
                << c.why << ": page " << page + 1 << " reads\n"
                << pages[page].toStdString();
        }
    }
}

// File > Print's path through the main window names the printer's document after the model's
// file, without the caption's mark of unsaved changes.
TEST(PrintedPageFooter, TheWindowsPrintNamesTheModelsFile) {
    const testing::LocalZone zone("UTC0");
    const SetPrintClock clock(kPrintedAt);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString model = folder.filePath(QStringLiteral("renamed-model.dct"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FLOWMAR_EXAMPLES "/boosters.dct"), model));
    testing::FakeUiPort port;
    CMainFrame frame(&port);
    ASSERT_TRUE(frame.openFile(model));
    ASSERT_NE(frame.activeDocument(), nullptr);
    frame.activeDocument()->setModifiedFlag();
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(frame.printActive(pdf));
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(hasFooterLine(pages[0], QStringLiteral("renamed-model.dct"),
                              QStringLiteral("Printed 2026-03-14 09:26"),
                              QStringLiteral("Page 1 of 1")))
        << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("renamed-model.dct *")));
}

TEST(PrintedPageFooter, TheStripLiesAtTheFootOfThePrintableArea) {
    const QRectF printable(10, 20, 2000, 3000);
    // 600 dots per inch: the strip's 7 mm are 165.35 dots.
    const QRectF strip = pageFooterStrip(printable, 600);
    EXPECT_DOUBLE_EQ(strip.bottom(), printable.bottom());
    EXPECT_NEAR(strip.height(), 70 * 600 / 254.0, 1e-9);
    EXPECT_EQ(strip.left(), printable.left());
    EXPECT_EQ(strip.width(), printable.width());
    const QRectF above = pageAboveFooter(printable, 600);
    EXPECT_EQ(above.topLeft(), printable.topLeft()) << "the content keeps its corner";
    EXPECT_DOUBLE_EQ(above.bottom(), strip.top());
    // A printable area lower than the strip is all strip.
    EXPECT_EQ(pageAboveFooter(QRectF(0, 0, 100, 50), 600).height(), 0);
}

} // namespace
} // namespace flowmar
