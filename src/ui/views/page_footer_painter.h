// The footer of every printed page on a printer: the strip at the foot of the printable area that
// the pages' own content leaves free, and the core's footer drawing painted there for page n of m,
// naming the printer's document (QPrinter::docName). The time it says comes from a clock that
// tests set, so that pages printed twice compare equal.
#pragma once

#include <QRectF>

#include <ctime>
#include <optional>

class QPainter;
class QPrinter;

namespace flowmar {

// From now on printed pages say they were printed at fixed; the wall clock again when none.
void setPrintClock(std::optional<std::time_t> fixed);
// The time the next printed page says it was printed.
std::time_t printTime();

// The printer's printable area in the painter's device pixels: the page's paint rectangle, from
// the painter's origin unless the printer paints on the full page.
QRectF printerPageArea(const QPrinter& printer);

// The footer's strip at the foot of printable, and printable less that strip (where a page's own
// content goes), in device pixels of a device with dotsPerInchY.
QRectF pageFooterStrip(const QRectF& printable, int dotsPerInchY);
QRectF pageAboveFooter(const QRectF& printable, int dotsPerInchY);

// Paints the footer of page of pages on the printer's current page, at the foot of its printable
// area, with the printer's own text metrics.
void paintPageFooter(QPainter& painter, QPrinter& printer, int page, int pages);

} // namespace flowmar
