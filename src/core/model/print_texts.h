// The texts of the strip at the foot of every printed page: when the page was printed and which
// page of how many it is. The document's name stands beside them as the frames' captions give it.
#pragma once

#include <string>
#include <string_view>

namespace flowmar::print_texts {

// Put before the local date and time of the print: "Printed 2026-03-14 09:26".
inline constexpr std::string_view kPrinted = "Printed ";
// The date and time as strftime writes them after kPrinted.
inline constexpr const char* kPrintedTimeFormat = "%Y-%m-%d %H:%M";
// "Page 2 of 5".
std::string pageOfPages(int page, int pages);
// What ends a name shortened to fit its place.
inline constexpr std::string_view kEllipsis = "\u2026";

} // namespace flowmar::print_texts
