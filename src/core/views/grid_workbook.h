// A grid as a workbook sheet: what a grid view shows, for a spreadsheet. The header row becomes the
// sheet's first row and the header column its first column (where the program wrote it), a number
// cell stays a number with every digit it holds, any other cell keeps its text.
#pragma once

#include "core/files/workbook_file.h"
#include "core/views/grid_content.h"

#include <string_view>

namespace flowmar {

// A book of one sheet named sheetName. The header column is left out when the program wrote
// nothing in it (it shows only row numbers); empty cells stay empty.
Workbook gridWorkbook(const GridContent& grid, std::string_view sheetName);

} // namespace flowmar
