/*
 * Lays out a TextReport two ways from the same rows. drawTextReport places heading, rule, title
 * and rows on a page in 0.1 mm, stepping down by multiples of h, the line height a TextMetrics
 * gives for the report font. textReportLines turns the same rows into plain lines by mapping each
 * cell's x to a character column. reportFontHeight gives a fixed h, worked out at a reference
 * resolution, for callers that need the same page breaks on every printer.
 */
#include "core/views/text_report.h"

#include "core/model/utf8.h"

#include <algorithm>
#include <cmath>

namespace flowmar {

namespace {

constexpr int kReportPointSize = 10;
constexpr double kHeadingDrop = 100; // from the top of the printable area to the heading
constexpr double kTitleDrop = 200;   // from the rule to the title
constexpr double kBodyX = 100;
constexpr int kUnitsPerCharacter = 20; // plain text: 2 mm of the page to one character

// Counts code points, not bytes, so "²" takes one column; each utf8::next call moves i past one
// code point.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        utf8::next(text, i);
    }
    return count;
}

} // namespace

Font reportFont() {
    return Font{kReportPointSize, "Arial", false};
}

int reportTextHeight(const TextMetrics& metrics) {
    const double height = pointsToLogical(metrics.height(reportFont()), kTenthMillimetresPerInch);
    // A height that is not finite or not positive becomes 1, so rows still move down the page.
    return std::isfinite(height) && height > 0 ? static_cast<int>(std::lround(height)) : 1;
}

int reportFontHeight() {
    constexpr int kReferenceDpi = 600;
    // Integer arithmetic: 600 × 10 × 10 / 72 is 833, plus 5 is 838, over 10 is 83 pixels; 83 × 254
    // / 600 = 35.13 rounds to 35.
    constexpr int devicePixels = (kReferenceDpi * 10 * kReportPointSize / 72 + 5) / 10;
    return static_cast<int>(std::lround(devicePixels * kTenthMillimetresPerInch / kReferenceDpi));
}

Drawing drawTextReport(const TextReport& report, const PageRect& page, const TextMetrics& metrics) {
    Drawing drawing(Extent{page.left, page.top, page.right, page.bottom}, kTenthMillimetresPerInch);
    const Font font = reportFont();
    const double h = reportTextHeight(metrics);

    const double headingY = page.top - kHeadingDrop;
    drawing.addText({page.left, headingY}, report.heading, font);
    const double ruleY = headingY - 2 * h;
    drawing.addLine({page.left, ruleY}, {page.right, ruleY});

    const double titleY = ruleY - kTitleDrop;
    drawing.addText({page.left + kBodyX, titleY}, report.title, font);
    double y = titleY - 3 * h;
    for (const ReportRow& row : report.rows) {
        for (const ReportCell& cell : row) {
            drawing.addText({page.left + cell.x, y}, cell.text, font);
        }
        y -= 2 * h;
    }
    return drawing;
}

std::string reportRowText(const ReportRow& row) {
    std::string line;
    std::size_t width = 0;
    for (const ReportCell& cell : row) {
        // For example x = 500 gives (500 − 100) / 20 = column 20; an x below 100 gives column 0.
        const int column = std::max(0, (cell.x - static_cast<int>(kBodyX)) / kUnitsPerCharacter);
        std::size_t start = static_cast<std::size_t>(column);
        // A cell that would start on or before the end of the text before it is moved one past it,
        // so at least one blank separates them. The first cell (width 0) may start at column 0.
        if (width > 0 && start <= width) {
            start = width + 1;
        }
        // start is never less than width here, so the count of blanks cannot wrap around.
        line.append(start - width, ' ');
        line += cell.text;
        width = start + characterCount(cell.text);
    }
    return line;
}

std::vector<std::string> textReportLines(const TextReport& report) {
    // The dashes number one per code point of the heading, so they match its printed length.
    std::vector<std::string> lines{report.heading, std::string(characterCount(report.heading), '-'),
                                   "", report.title};
    if (!report.rows.empty()) {
        lines.emplace_back();
    }
    for (const ReportRow& row : report.rows) {
        lines.push_back(reportRowText(row));
    }
    return lines;
}

} // namespace flowmar
