// The one order a required face quantity is found in, first found first: the command line, the
// model's design criteria, the model's air requirement, the program's Design Criteria; and the
// line that tells a person which it was.
#include "core/analysis/required_face.h"
#include "core/files/rule_set_json.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <optional>

namespace flowmar {
namespace {

namespace texts = air_requirement_texts;

struct OrderCase {
    const char* why;
    std::optional<double> commandLine;
    std::optional<double> modelCriteria;
    bool airRequirement; // 16 m² at 0.25 m/s: 4 m³/s
    std::optional<double> program;
    // Stays empty in the last row, so both the face quantity and the merged criteria must also
    // come out empty when no level holds a value.
    std::optional<double> expected;
    RequirementOrigin origin;
};

class RequiredFaceOrder : public ::testing::TestWithParam<OrderCase> {};

// Builds each level from the row, resolves them, and checks that the winning quantity lands both
// in the face result and in the merged criteria, with the level it came from.
TEST_P(RequiredFaceOrder, FirstFoundFirst) {
    const OrderCase& c = GetParam();
    CFlowmarDoc doc;
    doc.designCriteria.requiredFaceQuantity = c.modelCriteria;
    doc.designCriteria.maxLeakageShare = 0.4;
    if (c.airRequirement) {
        doc.airRequirement.headingArea = 16;
        doc.airRequirement.minFaceVelocity = 0.25;
    }
    // Only the face quantity is set here; every other criterion of the command line is left at its
    // default.
    DesignCriteria commandLine;
    commandLine.requiredFaceQuantity = c.commandLine;
    DesignCriteria program;
    program.requiredFaceQuantity = c.program;
    program.maxLeakageShare = 0.2;
    // Levels are passed from highest to lowest: command line, model document, program, then the
    // rule sets shipped with the program.
    const ResolvedCriteria resolved =
        resolveCriteria(commandLine, doc, program, RuleSetLibrary(shippedRuleSets()));
    EXPECT_EQ(resolved.face.quantity, c.expected) << c.why;
    EXPECT_EQ(resolved.criteria.requiredFaceQuantity, c.expected) << c.why;
    EXPECT_EQ(resolved.face.origin, c.origin) << c.why;
    EXPECT_EQ(resolved.criteria.maxLeakageShare, 0.4) << "the model's other criteria stand";
}

// Each row empties the highest level that is still filled. For example, in the third row the
// command line and the model's criteria are empty, and the requirement gives 16 × 0.25 = 4, which
// beats the program's 5.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, RequiredFaceOrder,
    ::testing::Values(OrderCase{"the command line over all", 9.0, 7.0, true, 5.0, 9.0,
                                RequirementOrigin::CommandLine},
                      OrderCase{"the model's criteria over its requirement", std::nullopt, 7.0,
                                true, 5.0, 7.0, RequirementOrigin::ModelCriteria},
                      OrderCase{"the model's requirement over the program", std::nullopt,
                                std::nullopt, true, 5.0, 4.0, RequirementOrigin::AirRequirement},
                      OrderCase{"the program's last", std::nullopt, std::nullopt, false, 5.0, 5.0,
                                RequirementOrigin::Program},
                      OrderCase{"none anywhere", std::nullopt, std::nullopt, false, std::nullopt,
                                std::nullopt, RequirementOrigin::None}));

// A velocity without a heading area cannot be turned into a quantity. Resolving falls through to
// the program's 5 and keeps the reason, and the shown text adds that reason as a second line under
// the program's line.
TEST(RequiredFace, ARequirementThatCannotBeComputedFallsThroughAndSaysWhy) {
    CFlowmarDoc doc;
    doc.airRequirement.minFaceVelocity = 0.25; // no heading area
    DesignCriteria program;
    program.requiredFaceQuantity = 5;
    const ResolvedCriteria resolved =
        resolveCriteria({}, doc, program, RuleSetLibrary(shippedRuleSets()));
    EXPECT_EQ(resolved.face.quantity, 5.0);
    EXPECT_EQ(resolved.face.origin, RequirementOrigin::Program);
    // Built from the same text functions the code uses, so the test follows their wording and
    // checks only which pieces appear and in what order.
    const std::string fault = texts::missingInput(texts::kVelocityTitle, texts::kHeadingArea);
    EXPECT_EQ(resolved.face.notComputed, fault);
    // The program's 5 is shown with two decimals in SI, as "5.00 m³/s".
    EXPECT_EQ(requiredFaceText(resolved.face, kSI), texts::requirementFromProgram("5.00 m³/s") +
                                                        "\n" +
                                                        texts::requirementNotComputed(fault));
}

// The same resolved face is shown in each unit system, and the line names the velocity criterion
// that gave the 4 m³/s.
TEST(RequiredFace, TheLineNamesTheGoverningCriterionInTheModelsUnits) {
    CFlowmarDoc doc;
    doc.airRequirement.headingArea = 16;
    doc.airRequirement.minFaceVelocity = 0.25;
    const ResolvedCriteria resolved =
        resolveCriteria({}, doc, {}, RuleSetLibrary(shippedRuleSets()));
    EXPECT_EQ(requiredFaceText(resolved.face, kSI),
              texts::requirementFromAirRequirement("4.00 m³/s", texts::kVelocityTitle));
    // 4 m³/s = 8.4756 kcfm
    EXPECT_EQ(requiredFaceText(resolved.face, kImperial),
              texts::requirementFromAirRequirement("8.48 kcfm", texts::kVelocityTitle));
}

} // namespace
} // namespace flowmar
