// A study as the command line writes it: a table on standard output, one JSON object, or CSV.
// Every value is in SI, as the study's ranges are given.
#pragma once

#include "core/analysis/study.h"
#include "core/files/workbook_file.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace flowmar {

// A header and a row per step, then a sentence per crossing where a requirement was set.
std::string studyTable(const StudyResult& result, const StudyRequest& request);

// {file, input, input2, steps: [...], crossing} as one JSON object, compact (indent < 0) or
// indented; numbers that are not finite are null. It reaches `out` in pieces as it is written, so
// a study of a hundred thousand steps never stands whole in memory as text.
void writeStudyJson(std::ostream& out, std::string_view file, const StudyResult& result,
                    const StudyRequest& request, int indent = -1);

// A header line and a row per step (value and value2 as the JSON names them); the numbers read
// back to the same doubles.
std::string studyCsv(const StudyResult& result);

// The table's columns as a workbook sheet "Study", a row per step with numbers as numbers; with a
// requirement a second sheet "Crossings" holds where the face quantity crosses it.
Workbook studyWorkbook(const StudyResult& result, const StudyRequest& request);

} // namespace flowmar
