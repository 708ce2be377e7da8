// The two fan grid views in the main window: opened from the View menu and the toolbar, one row
// per fan, Sort Fans from the Fan Input View's Tools menu, and the Fan Results printed to PDF.
#include "core/commands/command_table.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/views/fan_results.h"
#include "support/fake_ui_port.h"
#include "support/no_questions.h"
#include "support/pdf_pages.h"
#include "ui/app/child_frame.h"
#include "ui/app/flowmar_app.h"
#include "ui/app/main_frame.h"
#include "ui/app/shell_questions.h"
#include "ui/grid/grid_control.h"
#include "ui/views/drawing_painter.h"
#include "ui/views/fan_grid_view.h"
#include "ui/views/page_printing.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>

namespace flowmar {
namespace {

// The examples folder comes from the build's FLOWMAR_EXAMPLES macro, and every test in this file
// opens boosters.dct from it.
const QString kExamples = QStringLiteral(FLOWMAR_EXAMPLES);

using testing::pdfPageCount;

// Counts the ellipse primitives drawn with a pen of exactly Rgb{255, 0, 0}; other primitive kinds
// and ellipses of any other colour are skipped, and the Fan Results print test expects two such
// ellipses on each fan's page.
int redCircles(const Drawing& page) {
    return static_cast<int>(
        std::count_if(page.primitives().begin(), page.primitives().end(), [](const Primitive& p) {
            const auto* e = std::get_if<Ellipse>(&p);
            return e != nullptr && e->pen.color == Rgb{255, 0, 0};
        }));
}

// The match is on the whole text only, so "Fan Number = 1" does not match a text reading "Fan
// Number = 10".
bool hasText(const Drawing& page, const std::string& text) {
    const std::vector<Text> texts = page.texts();
    return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
}

// Each test starts with boosters.dct open in a main window built on a fake UI port and a
// NoQuestions object. The port and questions members are declared before frame, so they are built
// first and destroyed after it, and the frame never outlives the pointers it was given.
class FanViews : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserting in SetUp ends the test before any body runs against a missing temporary folder
        // or an unopened model.
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(frame.openFile(kExamples + QStringLiteral("/boosters.dct")));
    }
    // Returns nullptr when the active view is not a FanGridView, which is why each test asserts on
    // it before using it.
    FanGridView* activeFanView() const { return qobject_cast<FanGridView*>(frame.activeView()); }
    // Reads the caption of the CChildFrame that hosts the active sub-window, and gives an empty
    // QString when that widget is some other type.
    QString caption() const {
        const auto* child =
            qobject_cast<CChildFrame*>(frame.mdiArea()->activeSubWindow()->widget());
        return child == nullptr ? QString() : child->caption();
    }

    testing::FakeUiPort port;
    testing::NoQuestions questions;
    CMainFrame frame{&port, &questions};
    QTemporaryDir m_folder;
};

TEST_F(FanViews, FanInputOpensFromTheViewMenuWithOneRowPerFan) {
    QAction* entry = frame.viewMenuEntry(templates::kFanInput);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    FanGridView* view = activeFanView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->templateId(), templates::kFanInput);
    EXPECT_TRUE(frame.mdiArea()->activeSubWindow()->windowTitle().startsWith(
        QStringLiteral("Fan Input View — ")));
    EXPECT_EQ(caption(), QStringLiteral("Fan Input View"));
    const GridControl& grid = view->grid();
    // The grid has one row per fan in the document; boosters.dct holds three fans.
    EXPECT_EQ(grid.rowCount(), frame.activeDocument()->fanCount);
    EXPECT_EQ(grid.rowCount(), 3);
    // Row 0 is the heading row, so column 4's heading is read there, and fans occupy rows 1 to 3.
    EXPECT_EQ(grid.shownText(0, 4), QStringLiteral("Distance (m)"));
    // Passes when fan 1's row has text in column 1 or in column 4; it fails only when both are
    // empty.
    EXPECT_FALSE(grid.cell(1, 1).value.text.empty() && grid.cell(1, 4).value.text.empty());
    EXPECT_FALSE(frame.ductToolBar()->isHidden()) << "the duct toolbar with a fan view";
    // The action stays enabled but is hidden from the menu while its view is the active one.
    EXPECT_FALSE(entry->isVisible()) << "the View menu leaves out the active view";
    // A second View command activates the open view instead of opening another.
    const int frames = static_cast<int>(frame.mdiArea()->subWindowList().size());
    frame.showView(templates::kSummaryOfInput);
    frame.viewMenuEntry(templates::kFanInput)->trigger();
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), frames);
    EXPECT_EQ(frame.activeView(), view);
}

TEST_F(FanViews, FanResultsOpensFromTheViewMenuWithEachFansOperatingPoint) {
    EXPECT_TRUE(frame.commandAction(commands::kFanResults)->isEnabled()) << "its toolbar button";
    frame.viewMenuEntry(templates::kFanResults)->trigger();
    FanGridView* view = activeFanView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->templateId(), templates::kFanResults);
    EXPECT_EQ(caption(), QStringLiteral("Fan Operating Characteristics"));
    const CFlowmarDoc& doc = *frame.activeDocument();
    const GridControl& grid = view->grid();
    ASSERT_EQ(grid.rowCount(), 3);
    // Grid rows and the document's result arrays both count fans from 1, so row i is compared with
    // fanPressure[i].
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(grid.shownText(i, 10), QStringLiteral("ON")) << i;
        // The grid shows the pressure divided by 1000 with two decimals; for example, 2500 is
        // shown as "2.50".
        EXPECT_EQ(grid.shownText(i, 5),
                  QString::number(doc.results.fanPressure[std::size_t(i)] / 1000, 'f', 2))
            << i;
    }
}

TEST_F(FanViews, SortFansRenumbersTheFanInputRowsMarksTheModelAndUndoes) {
    CFlowmarDoc& doc = *frame.activeDocument();
    QAction* sort = frame.commandAction(commands::kSortFans);
    // The action exists before the Fan Input View is open, but it is hidden until that view is
    // shown.
    EXPECT_FALSE(sort->isVisible()) << "only in the Fan Input View's Tools menu";
    frame.showView(templates::kFanInput);
    ASSERT_TRUE(sort->isVisible());
    ASSERT_TRUE(sort->isEnabled());
    // The first fan moved past the others: sorting makes it fan 3.
    doc.fanDistance[1] = 2999;
    doc.fanModel[1] = "Moved";
    // The modified flag is cleared first, so the isModified check after the sort proves that the
    // sort itself set it.
    doc.setModifiedFlag(false);
    sort->trigger();
    const GridControl& grid = activeFanView()->grid();
    // After the sort, fan 3's row holds the moved fan, with its distance shown to one decimal in
    // column 4.
    EXPECT_EQ(grid.shownText(3, 2), QStringLiteral("Moved"));
    EXPECT_EQ(grid.shownText(3, 4), QStringLiteral("2999.0"));
    EXPECT_NE(grid.shownText(1, 2), QStringLiteral("Moved"));
    EXPECT_TRUE(doc.isModified()) << "the file would hold the fans in another order";
    QAction* undo = frame.commandAction(commands::kUndo);
    ASSERT_TRUE(undo->isEnabled());
    // The undo text names the command, with '&' marking the mnemonic letter.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Sort Fans"));
    undo->trigger();
    // Undoing puts the moved fan back in row 1, and the same command then becomes available to
    // redo.
    EXPECT_EQ(activeFanView()->grid().shownText(1, 2), QStringLiteral("Moved"));
    EXPECT_EQ(frame.commandAction(commands::kRedo)->text(), QStringLiteral("&Redo Sort Fans"));
}

// Called without a template, printActive prints the view that is active, here the Fan Results view
// shown just above.
TEST_F(FanViews, FanResultsPrintAPageForEachCurveFanWithItsChart) {
    frame.showView(templates::kFanResults);
    const QString pdf = m_folder.filePath(QStringLiteral("fan-results.pdf"));
    ASSERT_TRUE(frame.printActive(pdf));
    // A curve fan's block reserves its lines and 200 mm for the chart: one to a page.
    EXPECT_EQ(pdfPageCount(pdf), 3);

    // The pages as that printer lays them out: each fan's block whole, with its chart.
    QPrinter printer(QPrinter::HighResolution);
    // A separate high-resolution PDF printer, writing only to a scratch file, supplies the
    // printable rectangle, so fanResultsPages can be called directly and its Drawing pages checked
    // one by one.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder.filePath(QStringLiteral("measure.pdf")));
    QPainter painter(&printer);
    const std::vector<Drawing> pages =
        fanResultsPages(*frame.activeDocument(), printablePageRect(printer));
    painter.end();
    ASSERT_EQ(pages.size(), 3u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Page p, counted from 0, must name fan p + 1, so the fans print in order and one to a
        // page.
        EXPECT_TRUE(hasText(pages[p], "Fan Number = " + std::to_string(p + 1))) << p;
        EXPECT_EQ(redCircles(pages[p]), 2) << "the operating point on page " << p + 1;
    }
}

TEST_F(FanViews, FanInputPrintsOnePortraitPageForThreeFans) {
    const QString pdf = m_folder.filePath(QStringLiteral("fan-input.pdf"));
    ASSERT_TRUE(frame.printActive(pdf, templates::kFanInput));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // Printing with a template leaves that template's view as the active one.
    EXPECT_EQ(frame.activeView()->templateId(), templates::kFanInput);
}

TEST(FanViewsCommandLine, PrintViewWritesTheFanReports) {
    QTemporaryDir folder;
    struct Case {
        const char* view;
        int pages;
    };
    // Each case builds a fresh CFlowmarApp from a command line naming the model, the --print-to
    // file and the --print-view name; the page count of the PDF it writes is then checked.
    for (const Case& c : {Case{"fan-input", 1}, Case{"fan-results", 3}}) {
        const QString pdf = folder.filePath(QString::fromLatin1(c.view) + QStringLiteral(".pdf"));
        CFlowmarApp app;
        ASSERT_TRUE(app.initInstance(
            {kExamples + QStringLiteral("/boosters.dct"), QStringLiteral("--print-to"), pdf,
             QStringLiteral("--print-view"), QString::fromLatin1(c.view)}));
        EXPECT_EQ(pdfPageCount(pdf), c.pages) << c.view;
    }
    // parseCommandLine maps the view name "fan-input" to the kFanInput template, and an unknown
    // name such as "fans" marks the whole result invalid.
    EXPECT_EQ(parseCommandLine({QStringLiteral("m.dct"), QStringLiteral("--print-view"),
                                QStringLiteral("fan-input")})
                  .printView,
              templates::kFanInput);
    EXPECT_FALSE(parseCommandLine({QStringLiteral("m.dct"), QStringLiteral("--print-view"),
                                   QStringLiteral("fans")})
                     .valid);
}

} // namespace
} // namespace flowmar
