// The Compare window's grid: the inputs that differ and the results side by side, the cells that
// differ shaded, then the design checks of each model. Chosen here, shown by the window as it is.
#pragma once

#include "core/analysis/compare.h"
#include "core/views/grid_content.h"

#include <string_view>

namespace flowmar {

namespace compare_grid {
// Columns of the data cells, left to right; the row's name stands in the header column.
inline constexpr int kKey = 1;
inline constexpr int kUnit = 2;
inline constexpr int kA = 3;
inline constexpr int kB = 4;
inline constexpr int kDifference = 5;
inline constexpr int kPercent = 6;
inline constexpr int kColumns = 6;
// The shade of a value that differs, and of a section's heading row.
inline constexpr Rgb kDiffers{255, 242, 204};
inline constexpr Rgb kSection{220, 220, 220};
} // namespace compare_grid

// Rows: "Inputs that differ:" (or "Inputs that differ: none."), one per input; "Results:", one
// per result; "Design checks of A:" and "...of B:", one per finding (its title in the header
// column, its sentence in its model's column). The A and B headings name the two models. Values as
// the report writes them; every data cell read-only, numbers right-aligned.
GridContent comparisonGrid(const ModelComparison& comparison, std::string_view titleA,
                           std::string_view titleB);

} // namespace flowmar
