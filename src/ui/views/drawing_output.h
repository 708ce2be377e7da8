// A drawing saved as a picture or put on a page: the one place where a window writes a chart as
// PNG, SVG or PDF (the Graph View's Save Graph As, the Study dialog's Save As) and sets up a
// printer that writes a PDF file. Every file goes through the core's atomic writer
// (core/files/atomic_file.h), so a save or a print that fails leaves the previous file as it was.
#pragma once

#include "core/views/drawing.h"

#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPaintDevice;
class QPrinter;

namespace flowmar {

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for, in any case (".png", ".SVG", ".pdf"); none for
// any other name.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// Where a drawing stands on a page: stretched over the whole printable area, or over it less one
// inch on every side (the Graph View's printed chart).
enum class PageArea { Printable, InsideOneInch };

// Paints the drawing stretched (each axis on its own) onto the area of a page whose printable
// area, in the device's pixels, is printable.
void paintOnPage(QPaintDevice& device, const QRect& printable, const Drawing& drawing,
                 PageArea area);

// Paints the drawing onto the page of a started or unstarted printer, in the page's orientation as
// it stands, on the area of its printable area (the whole area less the footer's strip at its
// foot), and the page's footer below it.
void printDrawing(QPrinter& printer, const Drawing& drawing, PageArea area);

// The same for several drawings, one to a page, each page's footer counting them.
void printDrawings(QPrinter& printer, const std::vector<Drawing>& drawings, PageArea area);

struct PictureLayout {
    QSize pixels{1200, 900}; // a PNG's and an SVG's size
    PageArea pdfArea = PageArea::Printable;
};

// Writes the drawing to path in the format: a PNG of layout.pixels, antialiased on white; an SVG
// of that size; a PDF of one landscape page with the drawing on layout.pdfArea. False when the
// file could not be written, the previous file then whole.
bool saveDrawing(const Drawing& drawing, const QString& path, PictureFormat format,
                 const PictureLayout& layout);

// A printer that writes the PDF file at path instead of going to a print queue, in the
// orientation given (the printer's own when none).
void setUpPdfPrinter(QPrinter& printer, const QString& path,
                     std::optional<QPageLayout::Orientation> orientation = std::nullopt);

// Prints to the PDF file the printer is set up to write (setUpPdfPrinter, or a print dialog's
// "print to file"): print paints on the printer while it writes a temporary in the file's folder,
// and the file replaces the previous one only when whole (it opens as a PDF and reaches its end).
// A file that is one of inputs (by any link) or that is not a regular file is refused before
// anything is printed. Empty on success, else "Cannot print to "<file>": <fault>."; the printer
// names the file again afterwards.
std::string printPdfAtomically(QPrinter& printer, const std::vector<std::filesystem::path>& inputs,
                               const std::function<bool(QPrinter&)>& print);

} // namespace flowmar
