// The Design Search dialog over the boosters example and the example fan database: typed costs
// run to a ranked table, the chosen design opens as a new model, a box it cannot take is refused
// and selected, and the model is never touched.
#include "core/analysis/design_search_form.h"
#include "core/model/flowmar_doc.h"
#include "support/example_models.h"
#include "support/fake_ui_port.h"
#include "ui/dialogs/design_search_dialog.h"
#include "ui/grid/grid_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace flowmar {
namespace {

using namespace design_search_form;

class DesignSearchDialogTest : public ::testing::Test {
protected:
    // Every test starts from the boosters example model, which the dialog reads but must never
    // change.
    void SetUp() override { testing::openExample("boosters.dct", doc); }

    // Puts a valid value in every box, so each test can spoil just one of them; the lists use "; "
    // and a space as separators, and both are taken, since the first test's run succeeds.
    void fill(DesignSearchDialog& dialog) {
        // FLOWMAR_EXAMPLES is joined to the file name by string-literal concatenation at compile
        // time.
        dialog.box(kDatabase).setText(QStringLiteral(FLOWMAR_EXAMPLES "/fan-database.json"));
        dialog.box(kDiameters).setText(QStringLiteral("1.0; 1.2"));
        dialog.box(kFanNumbers).setText(QStringLiteral("3 4"));
        dialog.box(kSpacing).setText(QStringLiteral("500"));
        dialog.box(kDuctCost).setText(QStringLiteral("120"));
        dialog.box(kFanCost).setText(QStringLiteral("40000"));
        dialog.box(kPrice).setText(QStringLiteral("0.12"));
        dialog.box(kHours).setText(QStringLiteral("6000"));
        dialog.box(kYears).setText(QStringLiteral("3"));
        dialog.box(kRate).setText(QStringLiteral("8"));
    }

    CFlowmarDoc doc;
    testing::FakeUiPort port;
};

TEST_F(DesignSearchDialogTest, TheSearchRanksDesignsAndOpensTheChosenOneAsANewModel) {
    const double diameterBefore = doc.ductDiameter;
    std::optional<CFlowmarDoc> opened;
    // The callback stands in for opening a window: it keeps a copy of the model the dialog hands
    // over, so the test can read it afterwards.
    DesignSearchDialog dialog(doc, 15.0, port, [&](const CFlowmarDoc& model) { opened = model; });
    fill(dialog);
    // On failure the last message the port received is printed, because that says which box was
    // refused.
    ASSERT_TRUE(dialog.run()) << (port.messages.empty() ? "" : port.messages.back());
    // run() starts the search; the result and table are only read after waitForResults() returns.
    dialog.waitForResults();
    ASSERT_TRUE(dialog.result().has_value());
    ASSERT_FALSE(dialog.result()->designs.empty());
    // The table holds one row per ranked design, with nothing added or dropped.
    EXPECT_EQ(dialog.table().rowCount(), static_cast<int>(dialog.result()->designs.size()));
    EXPECT_TRUE(dialog.summary().text().startsWith(QStringLiteral("Candidates: ")));
    ASSERT_TRUE(dialog.openButton().isEnabled());
    ASSERT_TRUE(dialog.openChosenDesign());
    ASSERT_TRUE(opened.has_value());
    // The opened model matches the front design, the first of the ranking, in both duct diameter
    // and number of fans.
    const Design& best = dialog.result()->designs.front();
    EXPECT_EQ(opened->ductDiameter, best.diameter);
    EXPECT_EQ(opened->fanCount, static_cast<int>(best.fans.size()));
    // The search worked on its own copy; the source model's diameter is unchanged.
    EXPECT_EQ(doc.ductDiameter, diameterBefore);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(DesignSearchDialogTest, ACommaIsRefusedAndTheBoxSelected) {
    DesignSearchDialog dialog(doc, 15.0, port, [](const CFlowmarDoc&) {});
    fill(dialog);
    // With "0,12" the run is refused; the message names the box's label, the text is selected, and
    // no result is kept.
    dialog.box(kPrice).setText(QStringLiteral("0,12"));
    EXPECT_FALSE(dialog.run());
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0], "Enter a number for Price per kWh.");
    EXPECT_EQ(dialog.box(kPrice).selectedText(), QStringLiteral("0,12"));
    EXPECT_FALSE(dialog.result().has_value());
}

TEST_F(DesignSearchDialogTest, ADatabaseThatCannotBeReadIsSaid) {
    DesignSearchDialog dialog(doc, 15.0, port, [](const CFlowmarDoc&) {});
    fill(dialog);
    // The file cannot be read, so run() fails and the single message names the file, letting a
    // person see which path was wrong.
    dialog.box(kDatabase).setText(QStringLiteral("/nonexistent/fans.fdb"));
    EXPECT_FALSE(dialog.run());
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_NE(port.messages[0].find("fans.fdb"), std::string::npos) << port.messages[0];
}

} // namespace
} // namespace flowmar
