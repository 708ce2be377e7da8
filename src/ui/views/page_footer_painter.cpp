/*
 * Places and paints each printed page's footer. printerPageArea gives the printable rectangle in
 * the painter's coordinates. pageFooterStrip takes a strip from its foot, and pageAboveFooter
 * leaves the rest for the page's content. paintPageFooter paints the core's footer using the time
 * from printTime, which tests can pin through setPrintClock.
 */
#include "ui/views/page_footer_painter.h"

#include "core/views/page_footer.h"
#include "ui/views/drawing_painter.h"
#include "ui/views/page_printing.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <chrono>

namespace flowmar {

namespace {

// Set by tests only; read by the print paths, which run on the GUI thread.
std::optional<std::time_t> g_fixedPrintTime;

} // namespace

void setPrintClock(std::optional<std::time_t> fixed) {
    g_fixedPrintTime = fixed;
}

std::time_t printTime() {
    // A pinned time always wins over the wall clock.
    if (g_fixedPrintTime) {
        return *g_fixedPrintTime;
    }
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

QRectF printerPageArea(const QPrinter& printer) {
    // On a full-page printer the origin is the paper's corner, so the paint rectangle keeps its
    // offset; otherwise the origin is the printable area's corner.
    if (printer.fullPage()) {
        return printer.pageLayout().paintRectPixels(printer.resolution());
    }
    return QRectF(0, 0, printer.width(), printer.height());
}

QRectF pageFooterStrip(const QRectF& printable, int dotsPerInchY) {
    // The footer's height, in tenths of a millimetre, is turned into device pixels and capped at
    // the printable height, so the strip never rises above printable's top.
    const double height =
        std::min(printable.height(), kPageFooterHeight * dotsPerInchY / kTenthMillimetresPerInch);
    return QRectF(printable.left(), printable.bottom() - height, printable.width(), height);
}

QRectF pageAboveFooter(const QRectF& printable, int dotsPerInchY) {
    QRectF above = printable;
    // Ends where the strip begins, so the two split printable without overlap.
    above.setBottom(pageFooterStrip(printable, dotsPerInchY).top());
    return above;
}

void paintPageFooter(QPainter& painter, QPrinter& printer, int page, int pages) {
    const QtTextMetrics metrics(printer);
    const PageFooter footer =
        flowmar::pageFooter(printer.docName().toStdString(), printTime(), page, pages);
    // The footer is laid out in the printable page's tenths of a millimetre and painted
    // isotropically over the whole printable area.
    paintDrawing(painter, pageFooterDrawing(footer, printablePageRect(printer), metrics),
                 printerPageArea(printer), DrawingFit::Isotropic);
}

} // namespace flowmar
