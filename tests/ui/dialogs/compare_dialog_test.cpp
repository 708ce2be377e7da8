// The Compare window over two examples: the grid shows what the core's comparison holds with the
// values that differ shaded, the workbook it saves reads back with its numbers, and it never
// writes over either model's file.
#include "core/analysis/compare_grid.h"
#include "core/engine/execute.h"
#include "core/model/flowmar_doc.h"
#include "support/example_models.h"
#include "support/fake_ui_port.h"
#include "support/unzip_entry.h"
#include "ui/dialogs/compare_dialog.h"
#include "ui/grid/grid_control.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace flowmar {
namespace {

using namespace compare_grid;

// Each test starts from model a, read from the example file; the comparisons derive a model b from
// a copy of it.
class CompareDialogTest : public ::testing::Test {
protected:
    void SetUp() override { testing::openExample("forcing-one-fan.json", a); }
    CFlowmarDoc a;
    testing::FakeUiPort port;
};

// The row whose name (header column) is name, or 0.
int rowNamed(const GridControl& grid, const QString& name) {
    // Row 0 holds the column titles, so the search starts at row 1, and 0 is free to mean that no
    // row has the name.
    for (int row = 1; row <= grid.rowCount(); ++row) {
        if (grid.shownText(row, 0) == name) {
            return row;
        }
    }
    return 0;
}

TEST_F(CompareDialogTest, ValuesThatDifferAreShadedAndTheRestAreNot) {
    // Each case gives model b's duct length, whether the two models should then differ, and a note
    // printed on failure.
    const struct {
        double lengthB;
        bool differs;
        const char* why;
    } cases[] = {
        {1000, false, "a model beside an unchanged copy: nothing shaded"},
        {1400, true, "a longer duct: its length and every result shaded"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so the longer duct of the second case never carries over
        // into another case.
        CFlowmarDoc b = a;
        b.ductLength = c.lengthB;
        // Recomputes b after its length changes, so its results follow the longer duct and every
        // result row can differ from a's.
        Execute(b);
        // Each side is a model, a name shown in the header, and a file path; here neither side has
        // a path.
        CompareDialog dialog({a, "A.json", {}, {}}, {b, "B.json", {}, {}}, port);
        const GridControl& grid = dialog.grid();
        EXPECT_EQ(grid.shownText(0, kA), QStringLiteral("A: A.json")) << c.why;
        // The Duct Length row is found only when the lengths differ, so a 1000 m copy gives no
        // such row.
        const int length = rowNamed(grid, QStringLiteral("Duct Length"));
        EXPECT_EQ(length != 0, c.differs) << c.why;
        if (length != 0) {
            EXPECT_EQ(grid.shownText(length, kKey), QStringLiteral("ductLength"));
            EXPECT_EQ(grid.shownText(length, kA), QStringLiteral("1000"));
            EXPECT_EQ(grid.shownText(length, kB), QStringLiteral("1400"));
            // kDiffers as a cell's interior is the shading; A's cell is not checked here, only
            // B's.
            EXPECT_EQ(grid.cell(length, kB).interior, kDiffers);
        }
        const int face = rowNamed(grid, QStringLiteral("Face Quantity"));
        // Face Quantity is found in both cases, with or without a difference, so a result row
        // stays in the grid either way.
        ASSERT_NE(face, 0) << c.why;
        // All four value columns are shaded exactly when the models differ: 1000 against 1400
        // shades each of them, 1000 against 1000 none.
        for (const int column : {kA, kB, kDifference, kPercent}) {
            EXPECT_EQ(grid.cell(face, column).interior == kDiffers, c.differs)
                << c.why << ", column " << column;
        }
        EXPECT_EQ(grid.shownText(face, kUnit), QStringLiteral("m³/s"));
    }
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(CompareDialogTest, SavesAWorkbookNeverOverEitherModel) {
    QTemporaryDir folder;
    const std::string modelPath = folder.filePath(QStringLiteral("a.json")).toStdString();
    { std::ofstream(modelPath) << "{}"; }
    CFlowmarDoc b = a;
    b.ductLength = 1400;
    Execute(b);
    // Model a's third field is modelPath, which is how the dialog knows which file is a model's
    // own.
    CompareDialog dialog({a, "a.json", modelPath, {}}, {b, "b.json", {}, {}}, port);

    QString error;
    // Saving onto model a's own file fails with an error text, and the bytes read back show the
    // file still holds "{}".
    EXPECT_FALSE(dialog.saveWorkbook(QString::fromStdString(modelPath), &error));
    EXPECT_FALSE(error.isEmpty());
    std::ifstream kept(modelPath);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{}");

    const QString book = folder.filePath(QStringLiteral("compare.xlsx"));
    ASSERT_TRUE(dialog.saveWorkbook(book, &error)) << error.toStdString();
    // Cells of sheet 1 by address: column B holds the key, D holds A's value as a number, and E
    // holds B's.
    const auto inputs = testing::workbookSheetCells(book.toStdString(), 1);
    ASSERT_TRUE(inputs.has_value());
    EXPECT_EQ(inputs->at("B2").value, "ductLength");
    EXPECT_TRUE(inputs->at("D2").isNumber);
    EXPECT_EQ(inputs->at("D2").value, "1000");
    EXPECT_EQ(inputs->at("E2").value, "1400");
}

} // namespace
} // namespace flowmar
