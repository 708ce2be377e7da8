/*
 * Fills a read-only grid that shows a study on screen in the document's own unit system rather
 * than SI. The headings come first: one or two input columns, then status, face quantity and
 * fan-end quantity, plus a booster column only in fixed-quantity mode. The column numbers computed
 * there are reused to place the values and styles. Each step becomes one 1-based row, and a
 * stopped step shows its last message in place of numbers. Range styles are applied only when
 * there is at least one row.
 */
#include "core/analysis/study_table.h"

#include "core/analysis/study_chart.h"
#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/study_texts.h"
#include "core/model/units.h"
#include "core/views/results_json.h"

#include <string>
#include <vector>

namespace flowmar {

namespace texts = study_texts;
using namespace study_table;

GridContent studyTableGrid(const CFlowmarDoc& doc, const StudyRequest& request,
                           const StudyResult& result) {
    const int units = doc.unitSystem;
    const bool imperial = isImperial(units);
    // Only a fixed-quantity model has a booster pressure to show.
    const bool booster = doc.solutionMode == kFixedQuantityMode;
    const std::string_view quantityUnit =
        imperial ? texts::kQuantityUnitImperial : texts::kQuantityUnitSI;

    std::vector<std::string> headings{
        studyInputTitle(request.first.input, request.first.fan, units)};
    if (request.second) {
        headings.push_back(studyInputTitle(request.second->input, request.second->fan, units));
    }
    // Grid columns count from 1 and the status heading is about to be appended, so its column is
    // the current heading count plus one: 2 with one input, 3 with two.
    const int statusColumn = int(headings.size()) + 1;
    headings.emplace_back(texts::kStatusHeading);
    headings.push_back(texts::withUnit(texts::kFaceHeading, quantityUnit));
    headings.push_back(texts::withUnit(texts::kFanEndHeading, quantityUnit));
    if (booster) {
        headings.push_back(texts::withUnit(texts::kBoosterHeading, imperial
                                                                       ? texts::kBoosterUnitImperial
                                                                       : texts::kBoosterUnitSI));
    }

    const int rows = int(result.steps.size());
    const int columns = int(headings.size());
    GridContent grid(rows, columns);
    // Headings are stored from 0 and grid columns count from 1, hence column − 1.
    for (int column = 1; column <= columns; ++column) {
        grid.setHeaderText(column, headings[std::size_t(column - 1)]);
    }
    // Face quantity sits right after status, fan end after that, and booster, when present, after
    // fan end; with two inputs these are columns 4, 5 and 6.
    const int faceColumn = statusColumn + 1;
    // A style range from row 1 to row 0 would be empty, so styles are applied only when there are
    // steps.
    if (rows > 0) {
        // The face and fan-end columns share the quantity decimals; the booster column gets its
        // own.
        grid.applyStyle(1, faceColumn, rows, faceColumn + 1,
                        GridStyle().setDecimals(kQuantityDecimals));
        if (booster) {
            grid.applyStyle(1, faceColumn + 2, rows, faceColumn + 2,
                            GridStyle().setDecimals(kBoosterDecimals));
        }
    }
    // Input values are converted into the document's units by shownStudyValue and printed with %g.
    const auto input = [units](StudyInput which, double value) {
        return formatDouble("%g", shownStudyValue(which, value, units));
    };
    for (int row = 1; row <= rows; ++row) {
        const StudyStep& step = result.steps[std::size_t(row - 1)];
        grid.setValue(row, 1, input(request.first.input, step.value));
        if (request.second) {
            // A step without a second value shows 0 here.
            grid.setValue(row, 2, input(request.second->input, step.value2.value_or(0)));
        }
        grid.setValue(row, statusColumn, std::string(statusName(step.status)));
        if (step.status == SolutionStatus::Stopped) {
            // Why it stopped stands where its numbers would, readable without a hover.
            if (!step.messages.empty()) {
                grid.setValue(row, faceColumn, step.messages.back());
                grid.applyStyle(row, faceColumn, row, faceColumn,
                                GridStyle().setAlignment(GridAlignment::Left));
                grid.applyStyle(row, statusColumn, row, statusColumn,
                                GridStyle().setToolTip(step.messages.back()));
            }
            continue;
        }
        // toShown converts each SI value into the document's units; the column style set above
        // decides how many decimals appear.
        grid.setValue(row, faceColumn, toShown(Quantity::AirQuantity, step.faceQuantity, units));
        grid.setValue(row, faceColumn + 1,
                      toShown(Quantity::AirQuantity, step.fanEndQuantity, units));
        if (booster) {
            grid.setValue(row, faceColumn + 2,
                          toShown(Quantity::BoosterPressure, step.boosterPressure, units));
        }
    }
    // Every data row, across all columns, is right-aligned and made read-only.
    if (rows > 0) {
        grid.applyStyle(1, 1, rows, columns,
                        GridStyle().setAlignment(GridAlignment::Right).setReadOnly());
    }
    return grid;
}

} // namespace flowmar
