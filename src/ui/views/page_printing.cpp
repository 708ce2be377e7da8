#include "ui/views/page_printing.h"

#include "core/model/messages.h"
#include "core/views/grid_page_plan.h"
#include "core/views/page_footer.h"
#include "ui/views/drawing_output.h"
#include "ui/views/drawing_painter.h"
#include "ui/views/duct_view.h"
#include "ui/views/page_footer_painter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace flowmar {

namespace {

// A drawing whose unit has a physical size at that size from the top-left corner of the
// printable area, any other stretched over the printable area.
bool printDrawingAtTrueSize(QPrinter& printer, const Drawing& drawing) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const double unitsPerInch = drawing.unitsPerInch();
    if (unitsPerInch > 0 && std::isfinite(unitsPerInch)) {
        const Extent& extent = drawing.extent();
        const QRectF trueSize(0, 0, std::abs(extent.width()) * printer.logicalDpiX() / unitsPerInch,
                              extent.height() * printer.logicalDpiY() / unitsPerInch);
        paintDrawing(painter, drawing, trueSize, DrawingFit::Isotropic);
    } else {
        paintDrawing(painter, drawing, printerPageArea(printer), DrawingFit::Anisotropic);
    }
    return painter.end();
}

} // namespace

PageRect printablePageRect(const QPrinter& printer) {
    // Whole 0.1 mm, as a device context reports its printable extent in a metric mapping mode.
    const QRectF area = printerPageArea(printer);
    const double width =
        std::floor(area.width() * kTenthMillimetresPerInch / std::max(1, printer.logicalDpiX()));
    const double height =
        std::floor(area.height() * kTenthMillimetresPerInch / std::max(1, printer.logicalDpiY()));
    return PageRect{0, 0, width, -height};
}

bool printOnePage(QPrinter& printer, QPageLayout::Orientation orientation,
                  const PageLayout& layout) {
    // The orientation is the view's, whatever the print setup chose: it must be set before the
    // printer starts, since a started printer keeps its page.
    printer.setPageOrientation(orientation);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QtTextMetrics metrics(printer);
    const Drawing page = layout(pageAboveFooter(printablePageRect(printer)), metrics);
    paintDrawing(painter, page, pageAboveFooter(printerPageArea(printer), printer.logicalDpiY()),
                 DrawingFit::Isotropic);
    paintPageFooter(painter, printer, 1, 1);
    return painter.end();
}

bool printPages(QPrinter& printer, QPageLayout::Orientation orientation,
                const PagesLayout& layout) {
    printer.setPageOrientation(orientation);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QtTextMetrics metrics(printer);
    const std::vector<Drawing> pages = layout(pageAboveFooter(printablePageRect(printer)), metrics);
    const int pageCount = static_cast<int>(pages.size());
    const GridPageRange range = printedPageRange(printer.fromPage(), printer.toPage(), pageCount);
    const QRectF content = pageAboveFooter(printerPageArea(printer), printer.logicalDpiY());
    for (int page = range.first; page <= range.last && page <= pageCount; ++page) {
        if (page > range.first) {
            printer.newPage();
        }
        paintDrawing(painter, pages[std::size_t(page - 1)], content, DrawingFit::Isotropic);
        paintPageFooter(painter, printer, page, pageCount);
    }
    return painter.end();
}

bool printToPdf(DuctView& view, const QString& path) {
    if (!view.canPrint()) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, path,
                    view.portrait() ? QPageLayout::Portrait : QPageLayout::Landscape);
    return printPdfAtomically(printer, {},
                              [&](QPrinter& pdf) {
                                  view.print(pdf);
                                  return true;
                              })
        .empty();
}

bool printToPdf(const Drawing& drawing, const QString& path, QPageLayout::Orientation orientation) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, path, orientation);
    return printPdfAtomically(printer, {},
                              [&](QPrinter& pdf) { return printDrawingAtTrueSize(pdf, drawing); })
        .empty();
}

std::optional<std::string> whyPrintCannotStart(const QPrinter& printer) {
    // Without any printer a printer falls back to PDF with no file named: nowhere to go.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        return std::string(messages::kNoPrinter);
    }
    // A PDF file's faults are found where it is written (printPdfAtomically), without opening
    // what stands at its name: a named pipe there would hold the print until someone reads it.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return std::nullopt;
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        return std::string(messages::kNoPrinter);
    }
    if (!printer.isValid()) {
        return messages::cannotPrintTo(printer.printerName().toStdString(),
                                       messages::kNoSuchPrinter);
    }
    return std::nullopt;
}

} // namespace flowmar
