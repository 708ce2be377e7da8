/*
 * Tests printing to PDF through the page printing helpers. The input and results summary forms and
 * a bare Drawing each print to one page through printToPdf, and printToPdf returns false when the
 * file cannot be written. A form's print sets a landscape printer back to portrait. printOnePage
 * passes its layout callback the printable area in tenths of a millimetre, with the footer strip
 * taken off the bottom, together with text metrics. The PrintToPdf fixture opens
 * zones-and-losses.dct into a fresh document for each test, writes into a temporary folder, and
 * checks each PDF by reading its bytes back.
 */
#include "core/model/flowmar_doc.h"
#include "core/views/page_footer.h"
#include "support/example_models.h"
#include "support/pdf_pages.h"
#include "ui/views/form_id_view.h"
#include "ui/views/form_results_view.h"
#include "ui/views/page_printing.h"

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace flowmar {
namespace {

using testing::openExample;

// Returns an empty array when the file cannot be opened, so the checks that follow fail instead of
// reading a missing file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using testing::pdfPageCount;

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // ASSERT_NO_FATAL_FAILURE stops SetUp when openExample's own assertions have failed, so no
        // test runs on a half-loaded document.
        ASSERT_NO_FATAL_FAILURE(openExample("zones-and-losses.dct", m_doc));
    }
    QString path(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_folder;
    CFlowmarDoc m_doc;
};

TEST_F(PrintToPdf, EachSummaryIsOnePageWithText) {
    CFormID input(m_doc);
    CFormResults results(m_doc);
    ASSERT_TRUE(printToPdf(input, path("input.pdf")));
    ASSERT_TRUE(printToPdf(results, path("results.pdf")));
    for (const char* name : {"input.pdf", "results.pdf"}) {
        const QByteArray pdf = readFile(path(name));
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << name;
        EXPECT_EQ(pdfPageCount(pdf), 1) << name;
        // The test reads an embedded font entry in the PDF as its sign that text was drawn on the
        // page.
        EXPECT_TRUE(pdf.contains("/FontFile")) << name << ": no text was drawn";
    }
}

TEST_F(PrintToPdf, FailsWhenTheFileCannotBeWritten) {
    CFormID input(m_doc);
    EXPECT_FALSE(printToPdf(input, path("no-such-folder/input.pdf")));
    // Both the form overload and the Drawing overload must report false when the target folder
    // does not exist.
    EXPECT_FALSE(printToPdf(Drawing(Extent{0, 0, 100, -100}, 254), path("no-such-folder/d.pdf")));
}

TEST_F(PrintToPdf, DrawingIsOnePage) {
    // The extent runs from y = 0 down to y = -600, the same y-up layout that printOnePage hands to
    // its callback.
    Drawing chart(Extent{0, 0, 800, -600});
    chart.addLine({0, 0}, {800, -600});
    ASSERT_TRUE(printToPdf(chart, path("chart.pdf"), QPageLayout::Landscape));
    EXPECT_EQ(pdfPageCount(readFile(path("chart.pdf"))), 1);
}

TEST_F(PrintToPdf, SummariesPrintInPortraitWhateverThePrintSetupSays) {
    CFormResults results(m_doc);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("landscape.pdf"));
    printer.setPageOrientation(QPageLayout::Landscape);
    results.print(printer);
    // The form's print changes the printer's own page layout to portrait, not just the layout of
    // its output.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(pdfPageCount(readFile(path("landscape.pdf"))), 1);
}

TEST(PrintOnePage, LaysOutThePrintableAreaInTenthMillimetresWithThePrintersMetrics) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter);

    // These optionals record what the callback was given; has_value() below proves the callback
    // actually ran.
    std::optional<PageRect> laidOut;
    std::optional<int> lineHeight;
    ASSERT_TRUE(printOnePage(
        printer, QPageLayout::Portrait, [&](const PageRect& page, const TextMetrics& metrics) {
            laidOut = page;
            lineHeight = reportTextHeight(metrics);
            return Drawing(Extent{page.left, page.top, page.right, page.bottom},
                           kTenthMillimetresPerInch);
        }));
    ASSERT_TRUE(laidOut.has_value());
    // A4 less the margins: 190 mm x 267 mm, the origin at its top-left corner, y up; exactly the
    // device's printable pixels, which Qt rounds from points to within half a millimetre, less
    // the footer's 7 mm strip at the foot.
    EXPECT_EQ(laidOut->left, 0);
    EXPECT_EQ(laidOut->top, 0);
    EXPECT_NEAR(laidOut->right, printer.width() * 254.0 / printer.logicalDpiX(), 1);
    EXPECT_NEAR(laidOut->bottom,
                -printer.height() * 254.0 / printer.logicalDpiY() + kPageFooterHeight, 1);
    EXPECT_NEAR(laidOut->right, 1900, 5);
    EXPECT_NEAR(laidOut->bottom, -2600, 5);
    // 10 points of Liberation Sans: a cell of 1.15 em, about 4 mm.
    ASSERT_TRUE(lineHeight.has_value());
    EXPECT_NEAR(*lineHeight, 39, 1);
}

} // namespace
} // namespace flowmar
