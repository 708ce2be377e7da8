/*
 * Turns a Drawing into a picture file or printed pages. The PNG, SVG and PDF savers each render
 * the whole file into memory first and then hand the bytes to writeFileAtomically, so the target
 * is touched only once rendering has finished. saveDrawing picks one of them by a PictureFormat,
 * which pictureFormatOf reads from the file name. printDrawings paints one drawing per page, each
 * with its footer. printPdfAtomically points a PDF printer at an atomic file's temporary, runs the
 * caller's print callback, names the real file again and only then commits.
 */
#include "ui/views/drawing_output.h"

#include "core/files/atomic_file.h"
#include "core/files/written_pdf.h"
#include "core/model/messages.h"
#include "core/views/chart_mapping.h"
#include "core/views/svg_painter.h"
#include "ui/views/drawing_painter.h"
#include "ui/views/page_footer_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cstdint>
#include <span>
#include <string>

namespace flowmar {

namespace {

// The printed chart's rectangle: the printable area less one inch on every side.
QRectF insideOneInch(const QPaintDevice& device, const QRect& printable) {
    // Only the printable area's size and the device's dpi reach chartPrintRect; printable's own
    // left and top are not used.
    const DeviceRect rect = chartPrintRect(device.logicalDpiX(), device.logicalDpiY(),
                                           printable.width(), printable.height());
    return QRectF(rect.left, rect.top, rect.width(), rect.height());
}

// Views the array's storage as bytes without copying, so the span is valid only while bytes lives
// unchanged.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

bool savePng(const Drawing& drawing, const QString& path, QSize pixels) {
    // A new QImage's pixels are uninitialised, so the white fill makes anything the drawing leaves
    // unpainted come out white.
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintDrawing(painter, drawing, QRectF(image.rect()), DrawingFit::Anisotropic);
    }
    QByteArray png;
    QBuffer buffer(&png);
    // Short-circuits: if the buffer will not open or PNG encoding fails, nothing is written and
    // the previous file stays as it was.
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
           writeFileAtomically(path.toStdString(), bytesOf(png)).ok();
}

bool saveSvg(const Drawing& drawing, const QString& path, QSize pixels) {
    SvgOptions options;
    options.width = pixels.width();
    options.height = pixels.height();
    const std::string svg = renderSvg(drawing, options);
    return writeFileAtomically(path.toStdString(), bytesOf(QByteArray::fromStdString(svg))).ok();
}

bool savePdf(const Drawing& drawing, const QString& path, PageArea area) {
    QByteArray bytes;
    {
        // The block closes the writer and the buffer before bytes is handed on, so bytes then
        // holds the finished output.
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) {
            return false;
        }
        QPdfWriter pdf(&buffer);
        // Set before any painting, so the paint rectangle below is already the landscape page's.
        pdf.setPageOrientation(QPageLayout::Landscape);
        paintOnPage(pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()), drawing, area);
    }
    // Empty inputs and checkWrittenPdf as the check, so the bytes replace the file only when they
    // read back as a whole PDF.
    return writeFileAtomically(path.toStdString(), bytesOf(bytes), {{}, checkWrittenPdf}).ok();
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& path) {
    // Lowered first, so the match ignores case: "Chart.PDF" gives Pdf, but "chart.pdf.bak" gives
    // none.
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".png"))) {
        return PictureFormat::Png;
    }
    if (lower.endsWith(QLatin1String(".svg"))) {
        return PictureFormat::Svg;
    }
    if (lower.endsWith(QLatin1String(".pdf"))) {
        return PictureFormat::Pdf;
    }
    return std::nullopt;
}

void paintOnPage(QPaintDevice& device, const QRect& printable, const Drawing& drawing,
                 PageArea area) {
    QPainter painter(&device);
    // Printable uses the whole rectangle; InsideOneInch shrinks it by an inch on every side in the
    // device's own dpi.
    const QRectF target =
        area == PageArea::InsideOneInch ? insideOneInch(device, printable) : QRectF(printable);
    paintDrawing(painter, drawing, target, DrawingFit::Anisotropic);
}

void printDrawing(QPrinter& printer, const Drawing& drawing, PageArea area) {
    // A list of one, so its footer reads page 1 of 1.
    printDrawings(printer, {drawing}, area);
}

void printDrawings(QPrinter& printer, const std::vector<Drawing>& drawings, PageArea area) {
    // The painter's origin is the printable area's corner: the area's own rectangle, not the
    // paint rectangle on the paper, which stands the margins further in.
    const QRectF printable = printerPageArea(printer);
    // The target is worked out once, before the loop, and every page uses the same one.
    QPainter painter(&printer);
    // The chart an inch inside the printable area clears the footer's strip as it stands.
    const QRectF target = area == PageArea::InsideOneInch
                              ? insideOneInch(printer, printable.toRect())
                              : pageAboveFooter(printable, printer.logicalDpiY());
    const auto pages = static_cast<int>(drawings.size());
    // Pages count from 1 so the footer gets the number as printed; an empty list paints no page
    // and no footer.
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            // A new page only between drawings, so n drawings give exactly n pages with no blank
            // one at the end.
            printer.newPage();
        }
        paintDrawing(painter, drawings[static_cast<std::size_t>(page - 1)], target,
                     DrawingFit::Anisotropic);
        paintPageFooter(painter, printer, page, pages);
    }
}

bool saveDrawing(const Drawing& drawing, const QString& path, PictureFormat format,
                 const PictureLayout& layout) {
    switch (format) {
    case PictureFormat::Png:
        return savePng(drawing, path, layout.pixels);
    case PictureFormat::Svg:
        return saveSvg(drawing, path, layout.pixels);
    case PictureFormat::Pdf:
        return savePdf(drawing, path, layout.pdfArea);
    }
    // Reached only by a value outside the enum's three.
    return false;
}

void setUpPdfPrinter(QPrinter& printer, const QString& path,
                     std::optional<QPageLayout::Orientation> orientation) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // With no orientation given, the printer keeps the one it already has.
    if (orientation) {
        printer.setPageOrientation(*orientation);
    }
}

std::string printPdfAtomically(QPrinter& printer, const std::vector<std::filesystem::path>& inputs,
                               const std::function<bool(QPrinter&)>& print) {
    const QString path = printer.outputFileName();
    // Opened before any painting, so a refused target (one of inputs, or not a regular file) is
    // reported before anything is printed.
    AtomicFile file(path.toStdString(), {inputs, checkWrittenPdf});
    if (!file.ok()) {
        return messages::cannotPrintTo(path.toStdString(), file.fault());
    }
    // From here the callback's pages go to the temporary, not the named file.
    printer.setOutputFileName(QString::fromStdString(file.temporary().string()));
    // A callback that reports success still fails if the printer ended in its error state.
    const bool printed = print(printer) && printer.printerState() != QPrinter::Error;
    // Restored whatever the outcome, before any return, so the caller's printer names the
    // requested file again.
    printer.setOutputFileName(path);
    if (!printed) {
        return messages::cannotPrintTo(path.toStdString(), messages::kFileNotWritten);
    }
    // commit runs the PDF check and replaces the file only when it passes; on failure the fault
    // comes from the file.
    if (file.commit().ok()) {
        return {};
    }
    return messages::cannotPrintTo(path.toStdString(), file.fault());
}

} // namespace flowmar
