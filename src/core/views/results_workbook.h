// The results of a run as a workbook: a sheet of summaries with a row per model, and a sheet of
// segments per model. Values in SI, as the run's JSON gives them, with the units in the headings.
#pragma once

#include "core/files/workbook_file.h"
#include "core/model/solution_status.h"

#include <string>
#include <vector>

namespace flowmar {

class CFlowmarDoc;

struct RunWorkbookModel {
    std::string file;                 // as the run names it
    const CFlowmarDoc* doc = nullptr; // none: the model could not be read
    SolutionStatus status = SolutionStatus::Stopped;
};

// One model's part of the workbook: its summary row and its sheet of segments, built while the
// model is open so that a run of many models keeps none of them.
struct RunWorkbookPart {
    WorkbookRow summary;
    WorkbookSheet segments;
};
RunWorkbookPart runWorkbookPart(const RunWorkbookModel& model);

// The parts in order: "Summary" with the headings and a row per part, then each part's sheet.
Workbook resultsWorkbook(std::vector<RunWorkbookPart> parts);

// "Summary" first, then a sheet named after each model's file (without folder or extension)
// holding its segments; a model that stopped or could not be read has a summary row and an
// empty segment sheet under its headings.
Workbook resultsWorkbook(const std::vector<RunWorkbookModel>& models);

} // namespace flowmar
