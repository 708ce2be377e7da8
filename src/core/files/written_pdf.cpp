/*
 * Counts written bytes as a whole PDF only when they begin with "%PDF-" and, once trailing line
 * ends are dropped, end with "%%EOF".
 */
#include "core/files/written_pdf.h"

#include "core/model/output_texts.h"

#include <string_view>

namespace flowmar {

std::string checkWrittenPdf(std::span<const std::uint8_t> written) {
    std::string_view text(reinterpret_cast<const char*>(written.data()), written.size());
    const bool opens = text.starts_with("%PDF-");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    if (!opens || !text.ends_with("%%EOF")) {
        return std::string(output_texts::kPdfCutShort);
    }
    return {};
}

} // namespace flowmar
