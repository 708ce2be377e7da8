/*
 * Decides which required face quantity the analyses use and where it came from, then puts that
 * choice into words. resolveCriteria layers the other criteria and searches the sources one after
 * another. A model air requirement that fails to compute is recorded, not fatal, and the search
 * goes on to the program's value. requiredFaceText reads the resulting RequiredFace to say the
 * quantity and its origin, plus the reason the air requirement was unusable.
 */
#include "core/analysis/required_face.h"

#include "core/model/air_requirement_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

namespace flowmar {

namespace texts = air_requirement_texts;

ResolvedCriteria resolveCriteria(const DesignCriteria& commandLine, const CFlowmarDoc& doc,
                                 const DesignCriteria& program, const RuleSetLibrary& library) {
    ResolvedCriteria resolved;
    // The face quantity this layering gives is overwritten at the end by the one the source search
    // finds. That keeps criteria.requiredFaceQuantity and face.quantity equal.
    resolved.criteria = commandLine.over(doc.designCriteria).over(program);
    RequiredFace& face = resolved.face;
    if (commandLine.requiredFaceQuantity) {
        face.quantity = commandLine.requiredFaceQuantity;
        face.origin = RequirementOrigin::CommandLine;
    } else if (doc.designCriteria.requiredFaceQuantity) {
        face.quantity = doc.designCriteria.requiredFaceQuantity;
        face.origin = RequirementOrigin::ModelCriteria;
    } else if (doc.airRequirement.anySet()) {
        const auto computed = airRequirement(doc.airRequirement, library);
        if (const auto* fault = std::get_if<std::string>(&computed)) {
            face.notComputed = *fault;
        } else if (const auto& requirement = std::get<AirRequirement>(computed);
                   !requirement.empty() && requirement.requiredFaceQuantity() > 0) {
            face.quantity = requirement.requiredFaceQuantity();
            face.origin = RequirementOrigin::AirRequirement;
            face.governing = requirement.governingCriterion().title;
        }
    }
    // The program's value is the last resort. It is also reached after a failed air requirement,
    // so origin Program can sit beside a notComputed reason.
    if (!face.quantity && program.requiredFaceQuantity) {
        face.quantity = program.requiredFaceQuantity;
        face.origin = RequirementOrigin::Program;
    }
    resolved.criteria.requiredFaceQuantity = face.quantity;
    return resolved;
}

std::string requiredFaceText(const RequiredFace& face, int unitSystem) {
    std::string quantity;
    // The quantity is given to two decimals with its unit symbol. It stays empty when no source
    // gave one, which is the None case.
    if (face.quantity) {
        quantity = groupedNumber(toShown(Quantity::AirQuantity, *face.quantity, unitSystem), 2) +
                   " " + std::string(unitSymbol(Quantity::AirQuantity, unitSystem));
    }
    std::string text;
    switch (face.origin) {
    case RequirementOrigin::None:
        text = std::string(texts::kNoRequirement);
        break;
    case RequirementOrigin::CommandLine:
        text = texts::requirementFromCommandLine(quantity);
        break;
    case RequirementOrigin::ModelCriteria:
        text = texts::requirementFromModelCriteria(quantity);
        break;
    case RequirementOrigin::AirRequirement:
        text = texts::requirementFromAirRequirement(quantity, face.governing);
        break;
    case RequirementOrigin::Program:
        text = texts::requirementFromProgram(quantity);
        break;
    }
    // The reason the air requirement could not be used goes on a second line, whatever origin was
    // finally chosen.
    if (!face.notComputed.empty()) {
        text += "\n" + texts::requirementNotComputed(face.notComputed);
    }
    return text;
}

} // namespace flowmar
