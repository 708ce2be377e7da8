// The Air Requirement dialog over the heading-requirement example: it opens on the model's inputs
// with the result table computed, follows what is typed, takes a rule set's rates into read-only
// boxes, refuses a box that is no number with the box selected, and OK gives the inputs that the
// model then stores as an input change.
#include "core/analysis/air_requirement_form.h"
#include "core/commands/document_commands.h"
#include "core/commands/open_documents.h"
#include "core/commands/recorded_commands.h"
#include "core/files/rule_set_json.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/flowmar_doc.h"
#include "support/example_models.h"
#include "support/fake_ui_port.h"
#include "ui/dialogs/air_requirement_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace flowmar {
namespace {

using namespace air_requirement_form;
namespace texts = air_requirement_texts;

class AirRequirementDialogTest : public ::testing::Test {
protected:
    void SetUp() override { testing::openExample("heading-requirement.json", doc); }
    CFlowmarDoc doc;
    testing::FakeUiPort port;
    RuleSetLibrary library{shippedRuleSets()};
};

TEST_F(AirRequirementDialogTest, OpensOnTheModelsInputsWithTheGoverningCriterionMarked) {
    AirRequirementDialog dialog(doc.airRequirement, doc.unitSystem, library, port);
    EXPECT_EQ(dialog.units().rowCount(), 3);
    EXPECT_EQ(dialog.ruleSets().currentData().toString(), QStringLiteral("multi-unit-2.7"));
    EXPECT_TRUE(dialog.box(kDieselRate).isReadOnly()) << "the set gives the rate per kW";
    EXPECT_FALSE(dialog.box(kPersonRate).isReadOnly()) << "the set gives no rate per person";
    ASSERT_EQ(dialog.result().rowCount(), 5);
    EXPECT_EQ(dialog.result().shownText(1, kCriterion),
              std::string(texts::kDieselTitle) + std::string(texts::kGoverningMark));
    EXPECT_EQ(dialog.result().shownText(1, kQuantity), "18.5625 m³/s");

    // Live: a wider heading makes the velocity govern, 0.25 m/s × 80 m² = 20 m³/s.
    dialog.box(kHeadingArea).setText(QStringLiteral("80"));
    EXPECT_EQ(dialog.result().shownText(3, kCriterion),
              std::string(texts::kVelocityTitle) + std::string(texts::kGoverningMark));
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(AirRequirementDialogTest, ABoxThatIsNoNumberKeepsTheDialogOpenWithItsTextSelected) {
    AirRequirementDialog dialog(doc.airRequirement, doc.unitSystem, library, port);
    dialog.box(kGasEmission).setText(QStringLiteral("0.01m3"));
    dialog.accept();
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_NE(port.messages[0].find("Gas emission"), std::string::npos) << port.messages[0];
    EXPECT_EQ(dialog.box(kGasEmission).selectedText(), QStringLiteral("0.01m3"));
    EXPECT_EQ(dialog.inputs(), doc.airRequirement) << "nothing taken";
}

TEST_F(AirRequirementDialogTest, ChoosingARuleSetAndOkStoreItsRatesInTheModel) {
    AirRequirementDialog dialog(doc.airRequirement, doc.unitSystem, library, port);
    dialog.ruleSets().setCurrentIndex(dialog.ruleSets().findData(QStringLiteral("chile-ds132")));
    EXPECT_TRUE(dialog.box(kPersonRate).isReadOnly());
    // 0.0632516 × 550 kW + 0.05 × 6 people, one criterion.
    EXPECT_EQ(dialog.result().shownText(1, kCriterion),
              std::string(texts::kDieselAndPeopleTitle) + std::string(texts::kGoverningMark));
    dialog.accept();
    EXPECT_EQ(dialog.inputs().ruleSet, "chile-ds132");
    EXPECT_EQ(dialog.inputs().peopleAddedToDiesel, true);

    // OK is a step of the model's history like any sheet's: it marks the model and undoes.
    OpenDocument open;
    open.model = std::make_unique<CFlowmarDoc>(doc);
    open.fileInput = documentInput(open);
    EXPECT_TRUE(runAsCommand(open, "Air Requirement",
                             [&] { applyAirRequirement(*open.model, dialog.inputs()); }));
    EXPECT_TRUE(open.model->isModified());
    EXPECT_EQ(open.model->airRequirement.ruleSet, "chile-ds132");
    EXPECT_FALSE(applyAirRequirement(*open.model, dialog.inputs()))
        << "the same inputs change nothing";
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.model->airRequirement, doc.airRequirement);
    EXPECT_FALSE(open.model->isModified());
}

} // namespace
} // namespace flowmar
