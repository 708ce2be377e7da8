/*
 * Lays a ModelComparison out as a read-only grid: a header naming the columns, with each model's
 * title, then section rows for the differing inputs, the results and the design checks of A and of
 * B. GridRows appends one row at a time and colours section rows and changed cells. Alignment,
 * read-only state and widths are applied after every row exists, since they cover ranges that end
 * at the final row count.
 */
#include "core/analysis/compare_grid.h"

#include "core/analysis/compare_report.h"
#include "core/model/compare_texts.h"

#include <string>
#include <tuple>

namespace flowmar {

namespace texts = compare_texts;
using namespace compare_grid;

namespace {

// Widths for the name, key and unit columns. The value width is used for every column from kA to
// kColumns.
constexpr int kNameWidth = 230;
constexpr int kKeyWidth = 140;
constexpr int kUnitWidth = 100;
constexpr int kValueWidth = 120;

class GridRows {
public:
    explicit GridRows(GridContent& grid) : m_grid(grid) {}

    // Grows the grid by one row and writes the name in column 0. It returns the new row's number:
    // 1 for the first row, since the grid starts with none.
    int add(const std::string& name) {
        const int row = m_grid.rowCount() + 1;
        m_grid.setRowCount(row);
        m_grid.setValue(row, 0, name);
        return row;
    }
    // Colours the whole row across every column, so a section reads as a band.
    void section(std::string_view heading) {
        const int row = add(std::string(heading));
        m_grid.applyStyle(row, 0, row, kColumns, GridStyle().setInterior(kSection));
    }
    void set(int row, int column, const std::string& text, bool differs = false) {
        m_grid.setValue(row, column, text);
        if (differs) {
            m_grid.applyStyle(row, column, row, column, GridStyle().setInterior(kDiffers));
        }
    }

private:
    GridContent& m_grid;
};

} // namespace

GridContent comparisonGrid(const ModelComparison& comparison, std::string_view titleA,
                           std::string_view titleB) {
    GridContent grid(0, kColumns);
    grid.setHeaderText(0, "");
    grid.setHeaderText(kKey, std::string(texts::kKey));
    grid.setHeaderText(kUnit, std::string(texts::kUnit));
    grid.setHeaderText(kA, std::string(texts::kA) + ": " + std::string(titleA));
    grid.setHeaderText(kB, std::string(texts::kB) + ": " + std::string(titleB));
    grid.setHeaderText(kDifference, std::string(texts::kDifference));
    grid.setHeaderText(kPercent, std::string(texts::kPercent));
    GridRows rows(grid);

    // Every listed input differs by construction, so its A and B cells are always marked.
    rows.section(comparison.inputs.empty() ? texts::kNoInputDiffers : texts::kInputsThatDiffer);
    for (const InputDifference& input : comparison.inputs) {
        const int row = rows.add(input.name);
        rows.set(row, kKey, input.key);
        rows.set(row, kUnit, input.unit);
        rows.set(row, kA, compareValueText(input.a), true);
        rows.set(row, kB, compareValueText(input.b), true);
    }
    rows.section(texts::kResults);
    for (const ResultComparison& result : comparison.results) {
        const int row = rows.add(result.name);
        // Optional equality: both empty, or equal numbers, leaves the row unmarked. A change marks
        // all four value cells.
        const bool differs = result.a != result.b;
        rows.set(row, kUnit, result.unit);
        rows.set(row, kA, compareNumberText(result.a), differs);
        rows.set(row, kB, compareNumberText(result.b), differs);
        rows.set(row, kDifference, compareNumberText(result.difference), differs);
        rows.set(row, kPercent, comparePercentText(result.percent), differs);
    }
    // Recorded before the findings are added, so the right alignment covers only the inputs and
    // results.
    const int lastValueRow = grid.rowCount();
    // One loop writes A's findings in column kA and B's in kB. An empty list gets a heading that
    // says there is nothing to report.
    for (const auto& [heading, findings, column] :
         {std::tuple{texts::kDesignChecksOfA, &comparison.checksA, kA},
          std::tuple{texts::kDesignChecksOfB, &comparison.checksB, kB}}) {
        rows.section(findings->empty()
                         ? std::string(heading) + " " + std::string(texts::kNothingToReport)
                         : std::string(heading));
        for (const DesignFinding& finding : *findings) {
            const int row = rows.add(finding.title);
            // The unit column carries the severity, and the full sentence also goes into a tooltip
            // because it may not fit the cell.
            rows.set(row, kUnit, std::string(severityName(finding.severity)));
            rows.set(row, column, finding.text);
            grid.applyStyle(row, column, row, column, GridStyle().setToolTip(finding.text));
        }
    }
    // The findings' sentences read from the left; the values line up on the right.
    grid.applyStyle(1, kA, lastValueRow, kColumns, GridStyle().setAlignment(GridAlignment::Right));
    // Read-only from column 1 across every row, which leaves the names column out of this style.
    grid.applyStyle(1, 1, grid.rowCount(), kColumns, GridStyle().setReadOnly());
    // The names read as a list, and a section's heading starts where its rows do.
    grid.applyStyle(1, 0, grid.rowCount(), 0, GridStyle().setAlignment(GridAlignment::Left));
    grid.setColumnWidth(0, kNameWidth);
    grid.setColumnWidth(kKey, kKeyWidth);
    grid.setColumnWidth(kUnit, kUnitWidth);
    grid.setColumnWidths(kA, kColumns, kValueWidth);
    return grid;
}

} // namespace flowmar
