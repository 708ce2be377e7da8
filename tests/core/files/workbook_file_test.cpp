/*
 * Writes workbooks with writeWorkbook and reads the saved .xlsx back through the test helpers,
 * which open its zip entries, to check each cell's kind and text. It also checks the sheet names
 * workbookSheetName makes from a wanted name and the names already taken. Other tests check that a
 * failed save leaves the old file alone and that a file named as an input is never written over.
 */
#include "core/files/workbook_file.h"
#include "support/temp_folder.h"
#include "support/unzip_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using ::testing::HasSubstr;

// Reads a whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WorkbookFile, NumbersStayNumbersAndTextsTexts) {
    testing::TempFolder folder;
    Workbook book;
    // Strings become text cells and doubles become number cells, while a default WorkbookCell
    // becomes no cell at all.
    book.sheets.push_back({"Summary",
                           {{"File", "Face Quantity (m³/s)", "Segments"},
                            {"a.json", 12.625, 100.0},
                            {"b.json", -0.001953125, WorkbookCell()}}});
    book.sheets.push_back({"Second", {{"Value"}, {std::numeric_limits<double>::quiet_NaN()}}});
    ASSERT_TRUE(writeWorkbook(folder / "book.xlsx", book).ok());

    // The helper counts sheets from 1.
    const auto first = testing::workbookSheetCells(folder / "book.xlsx", 1);
    ASSERT_TRUE(first.has_value());
    // The numbers are exact in binary (12.625 is 101/8, -0.001953125 is -1/512), so their written
    // text can be compared character for character; 100.0 is written as "100".
    const struct {
        const char* ref;
        bool isNumber;
        const char* value;
    } cells[] = {
        {"A1", false, "File"},
        {"B1", false, "Face Quantity (m³/s)"}, // the unit's superscript survives
        {"A2", false, "a.json"},
        {"B2", true, "12.625"},
        {"C2", true, "100"},
        {"B3", true, "-0.001953125"},
    };
    for (const auto& c : cells) {
        ASSERT_TRUE(first->contains(c.ref)) << c.ref;
        EXPECT_EQ(first->at(c.ref).isNumber, c.isNumber) << c.ref;
        EXPECT_EQ(first->at(c.ref).value, c.value) << c.ref;
    }
    EXPECT_FALSE(first->contains("C3")); // nothing: no cell
    const auto second = testing::workbookSheetCells(folder / "book.xlsx", 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->contains("A2")); // a number that is not finite is left blank
    // Sheet names are looked up in the workbook part of the zip.
    const auto names = testing::unzipEntry(folder / "book.xlsx", "xl/workbook.xml");
    ASSERT_TRUE(names.has_value());
    EXPECT_THAT(*names, HasSubstr("name=\"Summary\""));
    EXPECT_THAT(*names, HasSubstr("name=\"Second\""));
}

TEST(WorkbookFile, SheetNamesASpreadsheetAccepts) {
    const struct {
        const char* wanted;
        std::vector<std::string> taken;
        const char* name;
        const char* why;
    } cases[] = {
        {"forcing-one-fan", {}, "forcing-one-fan", "a file's stem as it is"},
        {"a/b:c[1]*?", {}, "a_b_c_1___", "the characters a sheet name refuses"},
        {"", {}, "Sheet", "a name is never empty"},
        {"'quoted'", {}, "quoted", "no apostrophe at either end"},
        {"summary", {"Summary"}, "summary (2)", "names are unique without regard to case"},
        {"run", {"run", "run (2)"}, "run (3)", "the next free number"},
        {"a-very-long-model-name-of-forty-characters",
         {},
         "a-very-long-model-name-of-forty",
         "31 characters at most"},
        {"a-very-long-model-name-of-forty-characters",
         {"a-very-long-model-name-of-forty"},
         "a-very-long-model-name-of-f (2)",
         "the number fits within the 31"},
        {"Ström über Fläche und Länge mit Größe",
         {},
         "Ström über Fläche und Länge mit",
         "characters, not bytes"},
    };
    // Worked cases: ten characters with six refused ones give a_b_c_1___. The 4-character suffix "
    // (2)" cuts the 31-character stem to 27. The German name is 31 characters, though more bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(workbookSheetName(c.wanted, c.taken), c.name) << c.why;
    }
}

TEST(WorkbookFile, AFailedSaveLeavesThePreviousFile) {
    testing::TempFolder folder;
    const auto path = folder / "book.xlsx";
    { std::ofstream(path) << "previous"; }
    Workbook tooLong;
    // A cell holds at most 32,767 characters: the library refuses the text, and the save fails.
    tooLong.sheets.push_back({"Sheet", {{std::string(40000, 'x')}}});
    const FileStatus failed = writeWorkbook(path, tooLong);
    EXPECT_FALSE(failed.ok());
    EXPECT_THAT(failed.error, HasSubstr("Cannot save"));
    EXPECT_EQ(fileText(path), "previous");
    // No temporary or partial file is left beside the old one.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"book.xlsx"});
}

TEST(WorkbookFile, NeverOverAnInput) {
    testing::TempFolder folder;
    const auto input = folder / "model.json";
    { std::ofstream(input) << "{}"; }
    Workbook book;
    book.sheets.push_back({"Sheet", {{"x"}}});
    // The path is listed in the first list of the third argument, so the save is refused and the
    // input keeps its bytes.
    EXPECT_FALSE(writeWorkbook(input, book, {{input}, {}}).ok());
    EXPECT_EQ(fileText(input), "{}");
}

} // namespace
} // namespace flowmar
