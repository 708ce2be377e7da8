#include "core/commands/execute_command.h"
#include "core/engine/execute.h"
#include "core/input/duct_details_sheet.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "support/fake_ui_port.h"
#include "support/models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace flowmar {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A duct length, diameter or friction factor no duct can have used to surface as a later stage's
// fault: a smooth elbow beyond the duct, a shock loss making a segment negative, a fan beyond the
// duct, or input not completed. Each is now refused first, with the Resistance page's own range
// message in the model's units, and the sheet opens at that page. A length never entered (0) is
// said to be incomplete input, whatever fans lie beyond it.
TEST(InputChecks, AResistanceValueNoDuctCanHaveIsNamedFirst) {
    const std::string lengthSI = "Length must be between 1 and 100,000 meters";
    const std::string diameterSI = "Diameter must be between 0.1 and 5.0 meters";
    const std::string frictionSI =
        "Atkinson Friction Factor must be between 0.00001 and 1.0 Ns²/m^4";
    const struct {
        const char* why;
        void (*setUp)(CFlowmarDoc&);
        std::string message;
    } cases[] = {
        {"a negative diameter was called incomplete input",
         [](CFlowmarDoc& d) { d.ductDiameter = -0.9; }, diameterSI},
        {"a negative length blamed the smooth elbow within it",
         [](CFlowmarDoc& d) {
             d.ductLength = -1000;
             d.smoothElbowDistance[1] = 200;
             d.smoothElbowFactor[1] = 0.3;
         },
         lengthSI},
        {"a negative friction factor blamed the shock losses",
         [](CFlowmarDoc& d) { d.frictionFactor = -0.002; }, frictionSI},
        // A length never entered: the duct details are indeed not complete.
        {"a zero length blamed the booster beyond it", [](CFlowmarDoc& d) { d.ductLength = 0; },
         std::string(messages::kDuctDetailsIncomplete)},
        {"no friction", [](CFlowmarDoc& d) { d.frictionFactor = 0; }, frictionSI},
        {"a diameter that is no number", [](CFlowmarDoc& d) { d.ductDiameter = std::nan(""); },
         diameterSI},
        {"an infinite length", [](CFlowmarDoc& d) { d.ductLength = kInfinity; }, lengthSI},
        {"an infinite friction factor", [](CFlowmarDoc& d) { d.frictionFactor = kInfinity; },
         frictionSI},
        {"the length comes before the diameter",
         [](CFlowmarDoc& d) {
             d.ductLength = -1;
             d.ductDiameter = -1;
         },
         lengthSI},
        {"Imperial wording for an Imperial model",
         [](CFlowmarDoc& d) {
             d.unitSystem = 0;
             d.ductDiameter = -0.9;
         },
         "Diameter must be between 3.9 and 196.8 inches"},
        {"Imperial length",
         [](CFlowmarDoc& d) {
             d.unitSystem = 0;
             d.ductLength = -1;
         },
         "Length must be between 3.28 and 328,083 feet"},
        {"Imperial friction factor",
         [](CFlowmarDoc& d) {
             d.unitSystem = 0;
             d.frictionFactor = -1;
         },
         "Atkinson Friction Factor must be between 0.0539 and 5390 lbf min²/ft^4"},
        // Nothing entered yet: the duct details are indeed not complete.
        {"a new model",
         [](CFlowmarDoc& d) {
             d.ductLength = 0;
             d.ductDiameter = 0;
         },
         std::string(messages::kDuctDetailsIncomplete)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CFlowmarDoc doc = testing::ductModel(1000, 0.9);
        testing::addTypicalFan(doc, 0);
        testing::addTypicalFan(doc, 600);
        c.setUp(doc);
        const ExecuteResult run = Execute(doc);
        EXPECT_FALSE(run);
        EXPECT_EQ(run.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(run.sheet, InputSheet::DuctDetails);
        EXPECT_EQ(run.sheetPage, duct_details::kResistancePage);
    }
}

// Values that make physical sense, though outside what the page takes from the keyboard, still
// run as the file holds them.
TEST(InputChecks, PositiveValuesOutsideThePagesRangeStillRun) {
    for (const auto setUp : {+[](CFlowmarDoc& d) { d.ductLength = 0.5; },
                             +[](CFlowmarDoc& d) { d.ductDiameter = 5.5; },
                             +[](CFlowmarDoc& d) { d.frictionFactor = 0.000001; }}) {
        CFlowmarDoc doc = testing::ductModel(1000, 0.9);
        testing::addTypicalFan(doc, 0);
        setUp(doc);
        const ExecuteResult run = Execute(doc);
        EXPECT_TRUE(run) << (run.messages.empty() ? "" : run.messages.back());
    }
}

// Through the Execute command: the message first, then the Duct Details sheet at its
// Resistance page, where the value is mended.
TEST(InputChecks, TheRefusalOpensDuctDetailsAtTheResistancePage) {
    CFlowmarDoc doc = testing::ductModel(1000, -0.9);
    testing::addTypicalFan(doc, 0);
    testing::FakeUiPort port;
    int pageShown = -1;
    port.onDuctDetails = [&pageShown](DuctDetailsValues& values) {
        pageShown = values.pageInFront;
        return false;
    };
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(port.messages,
              std::vector<std::string>{"Diameter must be between 0.1 and 5.0 meters"});
    EXPECT_EQ(port.dialogs, std::vector<Dialog>{Dialog::DuctDetails});
    EXPECT_EQ(pageShown, duct_details::kResistancePage);
    EXPECT_EQ(doc.ductDiameter, -0.9) << "the model keeps what it holds";
}

} // namespace
} // namespace flowmar
