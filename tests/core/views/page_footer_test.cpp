/*
 * Tests the page footer's three texts and the way it is drawn. pageFooter turns a window title, a
 * time, and a page and page count into a file name, a "Printed" local time and a "Page n of m"
 * text. The cases run under a LocalZone so that the time zone is fixed. pageAboveFooter takes the
 * footer strip off the bottom of a page rectangle, and pageFooterDrawing places a rule and the
 * three texts in that strip. For those tests, TwentyUnitCodePoints gives every code point the same
 * width, so each x position can be worked out by hand.
 */
#include "core/model/utf8.h"
#include "core/views/page_footer.h"
#include "support/local_zone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using testing::LocalZone;

// 2026-03-14 09:26:53 UTC.
constexpr std::time_t kPiDay = 1773480413;
// 2026-12-31 23:30:00 UTC.
constexpr std::time_t kNewYearsEve = 1798759800;

TEST(PageFooter, TextsOfTheNameTheTimeAndThePage) {
    // Each case names the title, the zone and the inputs, the footer it expects, and a reason that
    // is printed when it fails.
    const struct {
        const char* name;
        const char* zone;
        std::time_t at;
        int page;
        int pages;
        PageFooter expected;
        const char* why;
    } cases[] = {
        {"boosters.dct",
         "UTC0",
         kPiDay,
         1,
         1,
         {"boosters.dct", "Printed 2026-03-14 09:26", "Page 1 of 1"},
         "seconds are dropped, not rounded up"},
        {"boosters.dct *",
         "UTC0",
         kPiDay,
         2,
         5,
         {"boosters.dct", "Printed 2026-03-14 09:26", "Page 2 of 5"},
         "a modified model's title carries the caption's mark; its file name does not"},
        {"  Duct1 *  ",
         "UTC0",
         kPiDay,
         1,
         1,
         {"Duct1", "Printed 2026-03-14 09:26", "Page 1 of 1"},
         "blanks around the title and the mark go"},
        {"star*.dct",
         "UTC0",
         kPiDay,
         1,
         1,
         {"star*.dct", "Printed 2026-03-14 09:26", "Page 1 of 1"},
         "a star inside a file name is the name's own"},
        {"fans.fdb",
         "XYZ-2",
         kNewYearsEve,
         12,
         12,
         {"fans.fdb", "Printed 2027-01-01 01:30", "Page 12 of 12"},
         "local time two hours ahead of UTC turns the year"},
        {"fans.fdb",
         "XYZ+5",
         kNewYearsEve,
         3,
         4,
         {"fans.fdb", "Printed 2026-12-31 18:30", "Page 3 of 4"},
         "a zone behind UTC keeps the day"},
        {"",
         "UTC0",
         kPiDay,
         0,
         0,
         {"", "Printed 2026-03-14 09:26", "Page 1 of 1"},
         "no page before the first, and never fewer pages than the one printed"},
        {"a.dct",
         "UTC0",
         kPiDay,
         7,
         3,
         {"a.dct", "Printed 2026-03-14 09:26", "Page 7 of 7"},
         "a page past the count given raises the count"},
    };
    for (const auto& c : cases) {
        // The zone stays set only while this object lives, so each case is formatted under its own
        // zone.
        const LocalZone zone(c.zone);
        EXPECT_EQ(pageFooter(c.name, c.at, c.page, c.pages), c.expected) << c.why;
    }
}

// Every code point 20 units of 0.1 mm wide, "…" among them, and lines 40 units tall.
class TwentyUnitCodePoints final : public TextMetrics {
public:
    // Sizes are returned in points; 20 × 72 / 254 points is 20 units of 0.1 mm, because an inch is
    // 72 points and 254 units.
    double ascent(const Font&) const override { return 30 * 72.0 / 254; }
    double height(const Font&) const override { return 40 * 72.0 / 254; }
    double width(std::string_view text, const Font&) const override {
        return 20 * 72.0 / 254 * static_cast<double>(codePoints(text));
    }

    // Counts how many utf8::next steps it takes to walk past the end of text, which is one per
    // code point. Width is therefore per code point, not per byte.
    static std::size_t codePoints(std::string_view text) {
        std::size_t count = 0;
        // count is incremented as the loop's step, so each pass that calls utf8::next adds one.
        for (std::size_t i = 0; i < text.size(); ++count) {
            utf8::next(text, i);
        }
        return count;
    }
};

// Units are 0.1 mm and y falls downward as negative values: a 200 × 280 mm page with its top at y
// = 0.
constexpr PageRect kPage{0, 0, 2000, -2800};
const PageFooter kFooter{"boosters.dct", "Printed 2026-03-14 09:26", "Page 2 of 5"};

TEST(PageAboveFooter, TakesTheStripOffTheFootOnly) {
    const PageRect above = pageAboveFooter(kPage);
    EXPECT_EQ(above.left, kPage.left);
    EXPECT_EQ(above.top, kPage.top) << "what stands from the top keeps its place";
    EXPECT_EQ(above.right, kPage.right);
    // Only the bottom moves up, by kPageFooterHeight, so the content area is shortened from below.
    EXPECT_EQ(above.bottom, kPage.bottom + kPageFooterHeight);
    // A page shorter than the strip leaves its content no height, never a negative one.
    const PageRect tiny = pageAboveFooter(PageRect{0, 0, 100, -30});
    // With the bottom at -30, adding the strip height would pass the top, so the bottom is clamped
    // to the top at 0.
    EXPECT_EQ(tiny.bottom, 0);
}

TEST(PageFooterDrawing, RuleAndTextsLieInTheStripAtThePagesFoot) {
    const TwentyUnitCodePoints metrics;
    const Drawing drawing = pageFooterDrawing(kFooter, kPage, metrics);
    // The drawing's extent is the whole page, not just the strip, so it can be laid over page
    // content that uses the same coordinates.
    EXPECT_EQ(drawing.extent(), (Extent{0, 0, 2000, -2800})) << "the whole page, as its content";
    EXPECT_EQ(drawing.unitsPerInch(), 254);

    const double stripTop = kPage.bottom + kPageFooterHeight;
    const std::vector<Line> lines = drawing.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from.x, 0);
    EXPECT_EQ(lines[0].to.x, 2000) << "the rule runs across the page";
    EXPECT_EQ(lines[0].from.y, lines[0].to.y);
    EXPECT_LE(lines[0].from.y, stripTop) << "nothing of the footer above its strip";

    const std::vector<Text> texts = drawing.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "boosters.dct");
    EXPECT_EQ(texts[0].topLeft.x, 0) << "the name at the left edge";
    // "Printed 2026-03-14 09:26": 24 code points, 480 units, centred on x = 1000.
    EXPECT_EQ(texts[1].text, kFooter.printed);
    // 1000 - 480 / 2 = 760.
    EXPECT_EQ(texts[1].topLeft.x, 760);
    // "Page 2 of 5": 11 code points, 220 units, ending at the right edge.
    EXPECT_EQ(texts[2].text, kFooter.page);
    // 2000 - 220 = 1780, so the text's right end meets the page's right edge at 2000.
    EXPECT_EQ(texts[2].topLeft.x, 1780);
    for (const Text& text : texts) {
        EXPECT_EQ(text.font, kPageFooterFont) << text.text;
        EXPECT_EQ(text.topLeft.y, texts[0].topLeft.y) << text.text << ": one line";
        EXPECT_LT(text.topLeft.y, lines[0].from.y) << text.text << ": below the rule";
        EXPECT_GE(text.topLeft.y - 40, kPage.bottom) << text.text << ": the cell ends on the page";
    }
}

TEST(PageFooterDrawing, ShortensANameThatWouldReachTheTime) {
    // The time starts at x = 760 and keeps 40 units clear before it: 720 units, 36 code points.
    const std::string thirtySix(36, 'n');
    const struct {
        std::string name;
        PageRect page;
        std::string expected;
        const char* why;
    } cases[] = {
        {thirtySix, kPage, thirtySix, "a name that just fits stays whole"},
        {thirtySix + "x", kPage, std::string(35, 'n') + "\u2026",
         "one more code point: the name ends in an ellipsis within the same width"},
        {"Ventilation-\u00dc" + std::string(30, 'w'), kPage,
         "Ventilation-\u00dc" + std::string(22, 'w') + "\u2026",
         "a two-byte code point counts once and is never cut in half"},
        {std::string(34, 'n') + "\u00e4\u00f6\u00fc", kPage, std::string(34, 'n') + "\u00e4\u2026",
         "the cut falls between code points of several bytes"},
        {"boosters.dct", PageRect{0, 0, 560, -400}, "",
         "a page so narrow that the time leaves no room even for the ellipsis shows no name"},
    };
    const TwentyUnitCodePoints metrics;
    for (const auto& c : cases) {
        const PageFooter footer{c.name, kFooter.printed, kFooter.page};
        const std::vector<Text> texts = pageFooterDrawing(footer, c.page, metrics).texts();
        ASSERT_EQ(texts.size(), 3u) << c.why;
        EXPECT_EQ(texts[0].text, c.expected) << c.why;
        EXPECT_TRUE(utf8::valid(texts[0].text)) << c.why;
        // This is in page units, 20 per code point as the metrics give, measured from the name's
        // left edge.
        const double nameRight =
            texts[0].topLeft.x + 20.0 * double(TwentyUnitCodePoints::codePoints(texts[0].text));
        EXPECT_LE(nameRight, texts[1].topLeft.x - 40) << c.why << ": the name clears the time";
    }
}

} // namespace
} // namespace flowmar
