/*
 * checkWrittenPdf takes a written file's bytes and returns an empty string when they start with a
 * PDF header and end with a %%EOF line; otherwise it returns the kPdfCutShort text.
 */
#include "core/files/written_pdf.h"
#include "core/model/output_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace flowmar {
namespace {

// Views the string's bytes as uint8_t without copying, so the span lasts only as long as text
// does.
std::string checked(const std::string& text) {
    return checkWrittenPdf(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(WrittenPdf, IsWholeOnlyFromItsHeaderToItsLastLine) {
    const std::string cut(output_texts::kPdfCutShort);
    struct Case {
        const char* why;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"a whole file as the printer ends it", "%PDF-1.4\n...\n%%EOF\n", ""},
        {"line ends of another system after the end", "%PDF-1.4\r\n%%EOF\r\n", ""},
        {"no line end after the end", "%PDF-1.4\n%%EOF", ""},
        {"cut before the end by a full disk", "%PDF-1.4\n1 0 obj\n<< /Type", cut},
        {"cut inside the last line", "%PDF-1.4\n%%EO", cut},
        {"nothing written at all", "", cut},
        {"an end without a PDF before it", "<svg/>\n%%EOF\n", cut},
    };
    // After %%EOF, a trailing LF, a CRLF or no line end at all is accepted.
    for (const Case& c : cases) {
        EXPECT_EQ(checked(c.text), c.fault) << c.why;
    }
}

} // namespace
} // namespace flowmar
