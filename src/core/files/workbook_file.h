// Workbooks a spreadsheet opens (.xlsx): sheets of rows of cells, each a number, a text or
// nothing, the first row of a sheet its headings. Numbers stay numbers, so a person can compute
// with them; their units belong in the headings. Written through libxlsxwriter into the
// temporary of an AtomicFile, so a failed save leaves the previous file as it was.
#pragma once

#include "core/files/atomic_file.h"
#include "core/files/file_status.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flowmar {

struct WorkbookCell {
    std::variant<std::monostate, double, std::string> value; // a number that is not finite: blank
    bool highlighted = false; // shaded, for a value that differs from its neighbour

    WorkbookCell() = default;
    WorkbookCell(double number) : value(number) {}                    // NOLINT: a cell of a row
    WorkbookCell(std::string text) : value(std::move(text)) {}        // NOLINT
    WorkbookCell(std::string_view text) : value(std::string(text)) {} // NOLINT
    WorkbookCell(const char* text) : value(std::string(text)) {}      // NOLINT
};

using WorkbookRow = std::vector<WorkbookCell>;

struct WorkbookSheet {
    std::string name;              // made a valid, unique sheet name as it is written
    std::vector<WorkbookRow> rows; // rows[0]: the headings, bold and frozen above the rest
};

struct Workbook {
    std::vector<WorkbookSheet> sheets;
};

// The name a spreadsheet accepts for a sheet: at most 31 characters, none of []:*?/\, not empty,
// not one of taken (compared without regard to case), a number added where it would be.
std::string workbookSheetName(std::string_view wanted, const std::vector<std::string>& taken);

// Writes the workbook at path by the output rule (never over one of the rule's inputs). A book
// without sheets gets one empty sheet, since a spreadsheet opens none without.
FileStatus writeWorkbook(const std::filesystem::path& path, const Workbook& book,
                         OutputRule rule = {});

} // namespace flowmar
