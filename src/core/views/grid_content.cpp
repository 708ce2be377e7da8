/*
 * Implements grid values, styles, cells and their content. Program writes go through applyStyle:
 * it gives each reachable cell the style's format through applyFormat and gathers any value into a
 * list of writes. Entries typed by a person go through enterTexts, which checks each cell with
 * accepts and converts the text with entered. Both paths end in writeValues, which skips values
 * that have not changed and records the ones that have for undo. All methods share m_cells, whose
 * index 0 in each direction is the header, and the read-only lock.
 */
#include "core/views/grid_content.h"

#include "core/model/messages.h"
#include "core/model/number_text.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <utility>

namespace flowmar {

namespace {

// Compares character codes directly, so it is independent of the locale, and a negative char is
// simply not a digit instead of needing a cast.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the caller's text, so the result lives only as long as that text; " 12\t"
// gives "12" and an all-blank text gives "".
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Whether the text, blanks aside, is one number and nothing else, in the form the run-time
// library's conversion reads (the locale's decimal point, an optional exponent). parseNumber
// takes the leading number of any text; this tells a typed "12" from a typed "12 m".
bool isWholeNumber(std::string_view text) {
    const std::string_view number = trimmed(text);
    // Only the first character of the locale's decimal point is compared: under a comma locale
    // "1,5" is whole and "1.5" is not.
    const char decimalPoint = *std::localeconv()->decimal_point;
    std::size_t i = 0;
    const std::size_t n = number.size();
    if (i < n && (number[i] == '+' || number[i] == '-')) {
        ++i;
    }
    // Counts integer and fraction digits together, so "5." and ".5" pass while ".", "+" and ""
    // fail at the check below.
    std::size_t digits = 0;
    for (; i < n && isDigit(number[i]); ++i) {
        ++digits;
    }
    if (i < n && number[i] == decimalPoint) {
        for (++i; i < n && isDigit(number[i]); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    // An exponent needs at least one digit: "1e" and "1e+" fail, "1e+3" passes.
    if (i < n && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < n && (number[i] == '+' || number[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < n && isDigit(number[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Anything left over fails the test: "12 m" stops at the blank, and "inf" or "nan" stop at
    // their first letter.
    return i == n;
}

} // namespace

GridValue GridValue::fromText(std::string text) {
    return {std::move(text), false};
}

// Thirteen significant digits; a result equal to kNoNumber is kept as plain text, so such a value
// never has isNumber set.
GridValue GridValue::fromNumber(double number) {
    std::string text = formatDouble("%.13g", number);
    if (text == kNoNumber) {
        return fromText(std::move(text));
    }
    return {std::move(text), true, number};
}

GridStyle& GridStyle::setAlignment(GridAlignment alignment) {
    m_alignment = alignment;
    return *this;
}

GridStyle& GridStyle::setDecimals(int decimals) {
    // Out-of-range counts are clamped: -2 becomes 0 and 20 becomes 15.
    m_decimals = std::clamp(decimals, 0, kMaxDecimals);
    return *this;
}

GridStyle& GridStyle::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    return *this;
}

GridStyle& GridStyle::setInterior(Rgb colour) {
    m_interior = colour;
    return *this;
}

// Clearing the choices matters because applyFormat copies kind and choices together, so a former
// drop-down loses its old list.
GridStyle& GridStyle::setPlainCell() {
    m_kind = GridCellKind::Plain;
    m_choices.clear();
    return *this;
}

// Splits at newlines: "45\r\n\n90" gives {"45", "90"}; min() turns a missing newline (npos) into
// the text's end, and the last remove_prefix then empties the text and ends the loop.
GridStyle& GridStyle::setDropDownList(std::string_view choices) {
    m_kind = GridCellKind::DropDownList;
    m_choices.clear();
    // A choice list typed on Windows may carry carriage returns; they are no part of a choice.
    while (!choices.empty()) {
        const std::size_t end = std::min(choices.find('\n'), choices.size());
        std::string_view choice = choices.substr(0, end);
        if (!choice.empty() && choice.back() == '\r') {
            choice.remove_suffix(1);
        }
        if (!choice.empty()) {
            m_choices.emplace_back(choice);
        }
        choices.remove_prefix(std::min(end + 1, choices.size()));
    }
    return *this;
}

GridStyle& GridStyle::setValue(std::string text) {
    m_value = GridValue::fromText(std::move(text));
    return *this;
}

// The value only rides on the style; applyFormat ignores it and applyStyle writes it through
// writeValues.
GridStyle& GridStyle::setValue(double number) {
    m_value = GridValue::fromNumber(number);
    return *this;
}

GridStyle& GridStyle::setToolTip(std::string text) {
    m_toolTip = std::move(text);
    return *this;
}

// Formats the exact double, not the stored 13-digit text, so the text is never rounded twice; with
// decimals 3 the number 2.5 shows "2.500".
std::string GridCell::shownText() const {
    if (!value.isNumber || !decimals) {
        return value.text;
    }
    const std::string format = "%." + std::to_string(*decimals) + "f";
    return formatDouble(format.c_str(), value.number);
}

// An empty text is always accepted, which clears the cell; the drop-down match here is exact and
// case-sensitive, unlike choiceTyped.
bool GridCell::accepts(std::string_view text) const {
    return kind == GridCellKind::Plain || text.empty() ||
           std::find(choices.begin(), choices.end(), text) != choices.end();
}

// Three passes in falling priority: with choices {"Damper", "D"}, typing "d" picks index 1 in the
// first pass, although "Damper" comes earlier and begins with "d".
std::optional<std::size_t> GridCell::choiceTyped(std::string_view typed) const {
    const std::string_view text = trimmed(typed);
    if (text.empty()) {
        return std::nullopt;
    }
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // Casting to unsigned char keeps std::tolower defined for chars with the high
                   // bit set.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (sameLetters(choices[i], text)) {
            return i;
        }
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Only strictly longer choices are tried here, since equal lengths were settled by the
        // first pass.
        if (choices[i].size() > text.size() &&
            sameLetters(std::string_view(choices[i]).substr(0, text.size()), text)) {
            return i;
        }
    }
    if (const std::optional<double> number = parseWholeNumber(text)) {
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // Compares two optionals, so a choice that does not parse as a number never equals an
            // engaged number.
            if (parseWholeNumber(choices[i]) == number) {
                return i;
            }
        }
    }
    return std::nullopt;
}

GridValue GridCell::entered(std::string_view text) const {
    // Drop-down cells and cells without a number format keep text, even "90"; the text is trimmed
    // before parsing because isWholeNumber allowed blanks.
    if (kind == GridCellKind::Plain && decimals && isWholeNumber(text)) {
        return GridValue::fromNumber(parseNumber(trimmed(text)));
    }
    return GridValue::fromText(std::string(text));
}

// Only attributes the style set are overwritten, so an engaged readOnly of false does clear the
// flag, while an unset one leaves it as it was.
void GridCell::applyFormat(const GridStyle& style) {
    if (style.alignment()) {
        alignment = style.alignment();
    }
    if (style.decimals()) {
        decimals = style.decimals();
    }
    if (style.readOnly()) {
        readOnly = *style.readOnly();
    }
    if (style.interior()) {
        interior = style.interior();
    }
    if (style.kind()) {
        kind = *style.kind();
        choices = style.choices();
    }
    if (style.toolTip()) {
        toolTip = *style.toolTip();
    }
}

GridContent::GridContent(int rows, int columns) {
    setColumnCount(columns);
    setRowCount(rows);
}

void GridContent::setRowCount(int rows) {
    // m_cells always holds at least the header row, so front() is valid; new rows copy its width.
    // For example, rows = 3 gives four row vectors, and -1 keeps only the header.
    const std::size_t width = m_cells.front().size();
    m_cells.resize(std::size_t(std::max(rows, 0)) + 1, std::vector<GridCell>(width));
}

void GridContent::setColumnCount(int columns) {
    // The +1 is the header column: columns = 2 gives three cells per row. New widths take
    // kDefaultColumnWidth, and index 0 keeps whatever it already held.
    const std::size_t width = std::size_t(std::max(columns, 0)) + 1;
    for (auto& row : m_cells) {
        row.resize(width);
    }
    m_widths.resize(width, kDefaultColumnWidth);
}

bool GridContent::contains(int row, int column) const {
    // Upper bounds are inclusive because index 0 is the header, so (rowCount(), columnCount()) is
    // the last data cell.
    return row >= 0 && column >= 0 && row <= rowCount() && column <= columnCount();
}

const GridCell& GridContent::cell(int row, int column) const {
    // A static default cell, so the returned reference stays valid for an outside position; it is
    // never written.
    static const GridCell outside;
    return contains(row, column) ? at(row, column) : outside;
}

bool GridContent::applyStyle(int top, int left, int bottom, int right, const GridStyle& style,
                             std::vector<GridValueChange>* changes) {
    // Starts true only when both corners lie in the grid; a range clipped at any edge still styles
    // its inner cells but reports false.
    bool allTaken = contains(top, left) && contains(bottom, right);
    const int firstRow = std::max(top, 0);
    const int lastRow = std::min(bottom, rowCount());
    const int firstColumn = std::max(left, 0);
    const int lastColumn = std::min(right, columnCount());
    if (firstRow > lastRow || firstColumn > lastColumn) {
        return false;
    }
    std::vector<Write> writes;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            GridCell& target = at(row, column);
            // A locked read-only cell gets neither the format nor the value; with the lock off it
            // takes both.
            if (m_readOnlyLock && target.readOnly) {
                allTaken = false;
                continue;
            }
            target.applyFormat(style);
            if (style.value()) {
                writes.push_back({row, column, *style.value()});
            }
        }
    }
    // Values are written after every format is applied, in row-major order, which is also the
    // order of the recorded changes.
    writeValues(writes, changes);
    return allTaken;
}

bool GridContent::setValue(int row, int column, std::string text,
                           std::vector<GridValueChange>* changes) {
    return applyStyle(row, column, row, column, GridStyle().setValue(std::move(text)), changes);
}

bool GridContent::setValue(int row, int column, double number,
                           std::vector<GridValueChange>* changes) {
    return applyStyle(row, column, row, column, GridStyle().setValue(number), changes);
}

bool GridContent::setHeaderText(int column, std::string text,
                                std::vector<GridValueChange>* changes) {
    return setValue(0, column, std::move(text), changes);
}

bool GridContent::enterText(int row, int column, std::string_view text,
                            std::vector<GridValueChange>* changes) {
    // True whenever the entry was accepted, even if the value did not change and nothing was
    // recorded.
    return enterTexts({{row, column, std::string(text)}}, changes) == 1;
}

int GridContent::enterTexts(const std::vector<GridEntry>& entries,
                            std::vector<GridValueChange>* changes) {
    std::vector<Write> writes;
    for (const GridEntry& entry : entries) {
        // Header cells and cells outside the grid are skipped; read-only is checked here without
        // regard to the lock.
        if (entry.row < 1 || entry.column < 1 || !contains(entry.row, entry.column)) {
            continue;
        }
        const GridCell& target = at(entry.row, entry.column);
        if (!target.readOnly && target.accepts(entry.text)) {
            writes.push_back({entry.row, entry.column, target.entered(entry.text)});
        }
    }
    writeValues(writes, changes);
    // Counts the entries accepted, including unchanged ones that writeValues then skips.
    return int(writes.size());
}

void GridContent::writeValues(const std::vector<Write>& writes,
                              std::vector<GridValueChange>* changes) {
    for (const Write& write : writes) {
        GridCell& target = at(write.row, write.column);
        // A header-column cell changes from its row number to a text even when the text is "".
        if (target.value == write.value && (write.column != 0 || target.written)) {
            continue;
        }
        if (changes) {
            // The old value and written flag are saved so that restoreValue can undo the write
            // fully.
            changes->push_back(
                {write.row, write.column, target.value, target.written, write.value});
        }
        target.value = write.value;
        target.written = true;
    }
}

// Skips the lock, choice and header checks; restoring written = false makes a header-column cell
// show its row number again.
void GridContent::restoreValue(int row, int column, const GridValue& value, bool written) {
    if (!contains(row, column)) {
        return;
    }
    GridCell& target = at(row, column);
    target.value = value;
    target.written = written;
}

double GridContent::number(int row, int column) const {
    const GridValue& value = cell(row, column).value;
    return value.isNumber ? value.number : parseNumber(value.text);
}

std::optional<double> GridContent::enteredNumber(int row, int column, double filledFrom) const {
    const GridValue& value = cell(row, column).value;
    const std::string& text = value.text;
    // The same conversion as the filling: with filledFrom 0.30000000000000004 the cell holds
    // "0.3", and the full double is returned instead of 0.3.
    if (text == GridValue::fromNumber(filledFrom).text) {
        return filledFrom;
    }
    if (value.isNumber) {
        return value.number;
    }
    if (trimmed(text).empty()) {
        return 0.0;
    }
    // Leftover text, such as "12 m", makes parseWholeNumber the judge, which may return nothing.
    return parseWholeNumber(text);
}

std::string GridContent::choiceRefusal(int row, int column, std::string_view typed) const {
    // The column is named by its header's stored value text, not by its shown text.
    return messages::cellChoiceNeeded(valueText(0, column), row, trimmed(typed),
                                      cell(row, column).choices);
}

std::string GridContent::shownText(int row, int column) const {
    // row > 0 leaves out the corner (0, 0); contains is checked before at() because at() does no
    // bounds check.
    if (column == 0 && row > 0 && contains(row, column) && !at(row, column).written) {
        return std::to_string(row);
    }
    return cell(row, column).shownText();
}

void GridContent::setColumnWidth(int column, int width) {
    if (column >= 0 && column <= columnCount()) {
        m_widths[std::size_t(column)] = std::max(width, 0);
    }
}

void GridContent::setColumnWidths(int firstColumn, int lastColumn, int width) {
    // The range is clipped to the grid, and lastColumn < firstColumn does nothing.
    for (int column = std::max(firstColumn, 0); column <= std::min(lastColumn, columnCount());
         ++column) {
        setColumnWidth(column, width);
    }
}

std::optional<int> GridContent::columnWidth(int column) const {
    if (column < 0 || column > columnCount()) {
        return std::nullopt;
    }
    return m_widths[std::size_t(column)];
}

} // namespace flowmar
