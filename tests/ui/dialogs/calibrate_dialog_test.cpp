// The Calibrate dialog over the forcing example: the shipped survey loads into the grid and fits
// in the background to the table of values and the graph with the stations; a cell that is no
// number keeps the dialog as it was and selects the cell; the model is never touched.
#include "core/analysis/calibration_form.h"
#include "core/model/flowmar_doc.h"
#include "core/views/graph_drawing.h"
#include "support/example_models.h"
#include "support/fake_ui_port.h"
#include "ui/dialogs/calibrate_dialog.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"
#include "ui/views/drawing_widget.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace flowmar {
namespace {

using namespace calibration_form;

class CalibrateDialogTest : public ::testing::Test {
protected:
    void SetUp() override { testing::openExample("forcing-one-fan.dct", doc); }
    CFlowmarDoc doc;
    testing::FakeUiPort port;
};

// Counts the rectangles drawn with the measured-pressure pen; the test below expects eleven of
// them for the shipped survey, one square per station shown on the graph.
int measuredSquares(const Drawing& drawing) {
    int squares = 0;
    for (const Primitive& p : drawing.primitives()) {
        // std::get_if gives null when the primitive holds some other kind of shape, so only
        // rectangles are looked at.
        if (const auto* r = std::get_if<Rectangle>(&p);
            r && r->pen == graph_view::kMeasuredPressurePen) {
            ++squares;
        }
    }
    return squares;
}

TEST_F(CalibrateDialogTest, TheShippedSurveyFitsToValuesAndAGraphWithItsStations) {
    // Kept so the end of the test can show that loading, fitting and the status line leave the
    // model's friction as it was.
    const double frictionBefore = doc.frictionFactor;
    CalibrateDialog dialog(doc, port);
    // The path comes back as a std::filesystem path and goes through std::string, because
    // loadSurvey takes a QString.
    ASSERT_TRUE(dialog.loadSurvey(
        QString::fromStdString(testing::examplePath("survey-forcing.csv").string())));
    EXPECT_EQ(dialog.stations().shownText(2, kDistanceColumn), QStringLiteral("100"));
    // fit() only starts the work in the background; waitForResults() blocks until it ends, so
    // result() and the chart can be read after it.
    ASSERT_TRUE(dialog.fit());
    dialog.waitForResults();
    // On failure the status label's text is printed, since that is where the dialog says why no
    // fit came out.
    ASSERT_TRUE(dialog.result().has_value()) << dialog.status().text().toStdString();
    EXPECT_EQ(dialog.results().rowCount(), 2);
    // The first fitted parameter must land within 0.0002 of 0.0026, so any value from 0.0024 to
    // 0.0028 passes.
    EXPECT_NEAR(dialog.result()->parameters[0].value, 0.0026, 0.0002);
    EXPECT_EQ(measuredSquares(dialog.chart().drawing()), 11);
    EXPECT_TRUE(dialog.applyButton().isEnabled());
    EXPECT_TRUE(dialog.status().text().startsWith(QStringLiteral("Apply writes friction ")))
        << dialog.status().text().toStdString();
    EXPECT_EQ(doc.frictionFactor, frictionBefore);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(CalibrateDialogTest, ACellThatIsNoNumberIsRefusedAndSelected) {
    CalibrateDialog dialog(doc, port);
    ASSERT_TRUE(dialog.stations().enterText(1, kDistanceColumn, QStringLiteral("100")));
    // The comma makes "1,500" no number, and a blank would have been taken as a reading not taken.
    ASSERT_TRUE(dialog.stations().enterText(1, kPressureColumn, QStringLiteral("1,500")));
    EXPECT_FALSE(dialog.fit());
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0], "Row 1, Static pressure: a number is needed here (or nothing, "
                                "for a reading not taken).");
    // View indices start at 0 while the grid's rows and columns count from 1, hence the +1 on each
    // before comparing.
    const QModelIndex current = dialog.stations().view().currentIndex();
    EXPECT_EQ(current.row() + 1, 1);
    EXPECT_EQ(current.column() + 1, kPressureColumn);
    // A refused fit leaves no result behind and keeps Apply disabled.
    EXPECT_FALSE(dialog.result().has_value());
    EXPECT_FALSE(dialog.applyButton().isEnabled());
}

} // namespace
} // namespace flowmar
