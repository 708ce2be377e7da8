// The read-back of a PDF the program wrote through a printer: a printer that meets a full disk or
// a file-size limit stops writing without a word, so a PDF counts as written only when it opens
// as a PDF and reaches its last line.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace flowmar {

// Empty for a whole PDF ("%PDF-" first, "%%EOF" last but for line ends); else the fault, for
// AtomicFile's read-back.
std::string checkWrittenPdf(std::span<const std::uint8_t> written);

} // namespace flowmar
