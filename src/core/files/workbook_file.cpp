/*
 * Writes a Workbook as an .xlsx through libxlsxwriter into an AtomicFile's temporary and commits
 * it only once the archive has closed without error. writeWorkbook gives each sheet a valid,
 * unique name, then hands its rows to a Writer, which writes each cell with its format and sizes
 * the columns. The Writer keeps the first error it meets in m_error and stops writing cells once
 * one is set, so the reported fault is the first one.
 */
#include "core/files/workbook_file.h"

#include "core/model/messages.h"
#include "core/model/utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>
#include <xlsxwriter.h>

namespace flowmar {

namespace {

constexpr std::size_t kMaxSheetName = 31;      // characters, as spreadsheets count them
constexpr double kMaxColumnWidth = 60;         // characters: a long text wraps rather than widen
constexpr std::uint32_t kHighlight = 0xFFF2CC; // a pale amber

std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The first `count` code points of text.
std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        utf8::next(text, i);
    }
    return std::string(text.substr(0, i));
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        utf8::next(text, i);
    }
    return count;
}

// A written .xlsx is a zip archive: its first local header is what a reader looks for first.
std::string checkZipStart(std::span<const std::uint8_t> written) {
    // 'P', 'K', 3, 4 is the zip local file header signature; anything else, a file shorter than
    // four bytes included, counts as not written.
    if (written.size() < 4 || written[0] != 'P' || written[1] != 'K' || written[2] != 3 ||
        written[3] != 4) {
        return std::string(messages::kFileNotWritten);
    }
    return {};
}

double widthOf(const WorkbookCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
        return static_cast<double>(characters(*text));
    }
    // A number gets a nominal width of 12 characters and an empty cell none, so only texts widen a
    // column by their length.
    return std::holds_alternative<double>(cell.value) ? 12 : 0;
}

class Writer {
public:
    explicit Writer(const std::filesystem::path& file)
        : m_book(workbook_new(file.string().c_str())), m_opened(m_book != nullptr) {
        if (m_opened) {
            m_heading = workbook_add_format(m_book);
            format_set_bold(m_heading);
            m_highlight = workbook_add_format(m_book);
            format_set_bg_color(m_highlight, kHighlight);
            m_headingHighlight = workbook_add_format(m_book);
            format_set_bold(m_headingHighlight);
            format_set_bg_color(m_headingHighlight, kHighlight);
        }
    }
    ~Writer() {
        if (m_book != nullptr) {
            workbook_close(m_book); // a failed write's book is still freed
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool ok() const { return m_opened && m_error == LXW_NO_ERROR; }
    // Without a recorded library error, which includes a book that never opened, the generic
    // not-written message is used; otherwise it is the library's text for the error.
    std::string fault() const {
        return !m_opened || m_error == LXW_NO_ERROR ? std::string(messages::kFileNotWritten)
                                                    : std::string(lxw_strerror(m_error));
    }

    void sheet(const std::string& name, const std::vector<WorkbookRow>& rows) {
        // A name the library would refuse stops this sheet before anything is added, and the
        // recorded error makes ok() false for every later call.
        if (const lxw_error invalid = workbook_validate_sheet_name(m_book, name.c_str());
            invalid != LXW_NO_ERROR) {
            m_error = invalid;
            return;
        }
        lxw_worksheet* sheet = workbook_add_worksheet(m_book, name.c_str());
        if (sheet == nullptr) {
            m_error = LXW_ERROR_MEMORY_MALLOC_FAILED;
            return;
        }
        std::vector<double> widths;
        // Both loops stop as soon as a write records an error, leaving the remaining cells
        // unwritten.
        for (std::size_t r = 0; r < rows.size() && ok(); ++r) {
            for (std::size_t c = 0; c < rows[r].size() && ok(); ++c) {
                const WorkbookCell& cell = rows[r][c];
                // A column starts at 8 characters and grows to its widest cell plus 2, capped at
                // kMaxColumnWidth: a 20-character text gives 22, a number 14, a 70-character text
                // 60.
                widths.resize(std::max(widths.size(), c + 1), 8);
                widths[c] = std::max(widths[c], std::min(widthOf(cell) + 2, kMaxColumnWidth));
                write(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), cell,
                      formatOf(cell, r == 0));
            }
        }
        for (std::size_t c = 0; c < widths.size(); ++c) {
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 widths[c], nullptr);
        }
        if (rows.size() > 1) {
            // The heading row is frozen only when at least one row lies below it.
            worksheet_freeze_panes(sheet, 1, 0);
        }
    }

    // Writes the archive; false when that failed.
    bool close() {
        // m_book is cleared so that the destructor does not close the book again; a close error is
        // kept only when no earlier error was recorded.
        const lxw_error closed = m_book != nullptr ? workbook_close(m_book) : LXW_NO_ERROR;
        m_book = nullptr;
        if (m_error == LXW_NO_ERROR) {
            m_error = closed;
        }
        return m_error == LXW_NO_ERROR;
    }

private:
    lxw_format* formatOf(const WorkbookCell& cell, bool heading) const {
        if (heading) {
            return cell.highlighted ? m_headingHighlight : m_heading;
        }
        return cell.highlighted ? m_highlight : nullptr;
    }

    void write(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const WorkbookCell& cell,
               lxw_format* format) {
        lxw_error error = LXW_NO_ERROR;
        if (const auto* number = std::get_if<double>(&cell.value);
            number && std::isfinite(*number)) {
            error = worksheet_write_number(sheet, row, column, *number, format);
        } else if (const auto* text = std::get_if<std::string>(&cell.value);
                   text && !text->empty()) {
            error =
                worksheet_write_string(sheet, row, column, utf8::sanitised(*text).c_str(), format);
        } else if (format != nullptr) {
            error = worksheet_write_blank(sheet, row, column, format);
        }
        if (error != LXW_NO_ERROR) {
            m_error = error;
        }
    }

    lxw_workbook* m_book;
    bool m_opened;
    lxw_format* m_heading = nullptr;
    lxw_format* m_highlight = nullptr;
    lxw_format* m_headingHighlight = nullptr;
    lxw_error m_error = LXW_NO_ERROR;
};

} // namespace

std::string workbookSheetName(std::string_view wanted, const std::vector<std::string>& taken) {
    std::string base;
    for (const char c : wanted) {
        const bool refused = c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' ||
                             c == '\\' || static_cast<unsigned char>(c) < 0x20;
        base += refused ? '_' : c;
    }
    // A name may not begin or end with an apostrophe.
    while (!base.empty() && (base.front() == '\'' || base.back() == '\'')) {
        // One apostrophe at a time is removed, from the front first, until neither end has one:
        // "'x'" becomes "x'" and then "x".
        base.erase(base.front() == '\'' ? 0 : base.size() - 1, 1);
    }
    if (base.empty()) {
        base = "Sheet";
    }
    base = utf8::sanitised(base);
    // Each byte is lowered with std::tolower before comparing, so "Data" and "data" clash.
    const auto isTaken = [&taken](const std::string& name) {
        return std::ranges::any_of(
            taken, [&](const std::string& t) { return lowered(t) == lowered(name); });
    };
    std::string name = firstCharacters(base, kMaxSheetName);
    // While the name is taken, " (n)" is appended from 2 upward and the base is shortened to leave
    // room: with "Results" taken, the next tries are "Results (2)" and then "Results (3)".
    for (int n = 2; isTaken(name); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        name = firstCharacters(base, kMaxSheetName - suffix.size()) + suffix;
    }
    return name;
}

FileStatus writeWorkbook(const std::filesystem::path& path, const Workbook& book, OutputRule rule) {
    if (!rule.readBack) {
        rule.readBack = checkZipStart;
    }
    AtomicFile file(path, std::move(rule));
    if (!file.ok()) {
        return {file.error()};
    }
    Writer writer(file.temporary());
    std::vector<std::string> names;
    for (const WorkbookSheet& sheet : book.sheets) {
        // Each name is made unique against the names already given to earlier sheets.
        names.push_back(workbookSheetName(sheet.name, names));
        writer.sheet(names.back(), sheet.rows);
    }
    if (book.sheets.empty()) {
        writer.sheet("Sheet1", {});
    }
    // When a sheet has already failed, close() is skipped here and the destructor frees the book;
    // either way nothing is committed.
    if (!writer.ok() || !writer.close()) {
        return {messages::cannotSaveFile(path.string(), writer.fault())};
    }
    return file.commit();
}

} // namespace flowmar
