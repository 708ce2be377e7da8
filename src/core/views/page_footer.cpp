#include "core/views/page_footer.h"

#include "core/model/print_texts.h"
#include "core/model/utf8.h"

#include <algorithm>
#include <array>

namespace flowmar {

namespace {

// 0.1 mm from the strip's top down to its rule, and from the rule down to the texts' cells.
constexpr double kRuleDrop = 15;
constexpr double kTextDrop = 12;
// The least room between two of the footer's texts.
constexpr double kTextGap = 40;

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string printedText(std::time_t printedAt) {
    std::string text(print_texts::kPrinted);
    std::tm local{};
    std::array<char, 32> buffer{};
    if (localtime_r(&printedAt, &local) != nullptr &&
        std::strftime(buffer.data(), buffer.size(), print_texts::kPrintedTimeFormat, &local) > 0) {
        text += buffer.data();
    } else {
        text.pop_back(); // no date to put after the blank
    }
    return text;
}

double logicalWidth(std::string_view text, const TextMetrics& metrics) {
    return pointsToLogical(metrics.width(text, kPageFooterFont), kTenthMillimetresPerInch);
}

// The longest start of name, whole code points, that with "…" after it is at most width wide
// (nothing when not even "…" fits); the name itself when it fits whole.
std::string shortened(const std::string& name, double width, const TextMetrics& metrics) {
    if (logicalWidth(name, metrics) <= width) {
        return name;
    }
    const std::string ellipsis(print_texts::kEllipsis);
    std::string best;
    std::string kept;
    for (std::size_t i = 0; logicalWidth(kept + ellipsis, metrics) <= width;) {
        best = kept + ellipsis;
        if (i >= name.size()) {
            break;
        }
        utf8::append(kept, utf8::next(name, i));
    }
    return best;
}

} // namespace

PageFooter pageFooter(std::string_view documentName, std::time_t printedAt, int page, int pages) {
    std::string_view name = trimmed(documentName);
    if (name.ends_with(" *")) {
        name = trimmed(name.substr(0, name.size() - 2));
    }
    const int shownPage = std::max(page, 1);
    return PageFooter{std::string(name), printedText(printedAt),
                      print_texts::pageOfPages(shownPage, std::max(pages, shownPage))};
}

PageRect pageAboveFooter(const PageRect& page) {
    PageRect above = page;
    above.bottom = std::min(page.top, page.bottom + kPageFooterHeight);
    return above;
}

Drawing pageFooterDrawing(const PageFooter& footer, const PageRect& page,
                          const TextMetrics& metrics) {
    Drawing drawing(Extent{page.left, page.top, page.right, page.bottom}, kTenthMillimetresPerInch);
    const double stripTop = pageAboveFooter(page).bottom;
    const double ruleY = stripTop - kRuleDrop;
    const double textTop = ruleY - kTextDrop;
    drawing.addLine({page.left, ruleY}, {page.right, ruleY});

    const double printedWidth = logicalWidth(footer.printed, metrics);
    const double printedLeft = (page.left + page.right - printedWidth) / 2;
    const double pageWidth = logicalWidth(footer.page, metrics);
    const double nameRoom = std::max(0.0, printedLeft - kTextGap - page.left);

    drawing.addText({page.left, textTop}, shortened(footer.name, nameRoom, metrics),
                    kPageFooterFont);
    drawing.addText({printedLeft, textTop}, footer.printed, kPageFooterFont);
    drawing.addText({page.right - pageWidth, textTop}, footer.page, kPageFooterFont);
    return drawing;
}

} // namespace flowmar
