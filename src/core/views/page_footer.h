// The strip at the foot of every printed page: the document's file name at the left, when it was
// printed in the middle, "Page n of m" at the right. It lies below everything else a page holds,
// so a page's own layout gets the printable area less this strip and nothing it places moves.
// Pages are in 0.1 mm with y up, as every printed page of the views.
#pragma once

#include "core/views/drawing.h"
#include "core/views/text_metrics.h"
#include "core/views/text_report.h"

#include <ctime>
#include <string>
#include <string_view>

namespace flowmar {

struct PageFooter {
    std::string name;    // the document's file name, without the caption's modified marker
    std::string printed; // "Printed 2026-03-14 09:26", in local time
    std::string page;    // "Page 2 of 5"
    friend bool operator==(const PageFooter&, const PageFooter&) = default;
};

// The strip's height in 0.1 mm: a rule, a line of kPageFooterFont and room under it.
inline constexpr double kPageFooterHeight = 70;
inline const Font kPageFooterFont{8, "Arial", false};

// The footer's texts for page of pages printed at printedAt. documentName loses a trailing
// " *" (the mark of a modified document in its title) and surrounding blanks. page is at least 1
// and pages at least page; a time the system cannot convert leaves the date out ("Printed").
PageFooter pageFooter(std::string_view documentName, std::time_t printedAt, int page, int pages);

// The page less the footer's strip at its foot: where the page's own content goes. A page shorter
// than the strip keeps nothing.
PageRect pageAboveFooter(const PageRect& page);

// The footer at the foot of page, a drawing whose extent is the whole page: a thin rule across the
// strip's top and the three texts on one line below it, the name at the left edge, the time
// centred, the page number against the right edge. A name that would reach the time is shortened
// to the code points that fit, followed by "…"; metrics measure the texts on the output device.
Drawing pageFooterDrawing(const PageFooter& footer, const PageRect& page,
                          const TextMetrics& metrics);

} // namespace flowmar
