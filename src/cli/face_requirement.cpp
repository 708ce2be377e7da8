/*
 * Resolves the face quantity a command works to: --require-face is passed as the only command-line
 * criterion to resolveCriteria, along with the model and the shipped rule sets.
 */
#include "cli/face_requirement.h"

#include "core/analysis/required_face.h"
#include "core/files/rule_set_json.h"
#include "core/model/flowmar_doc.h"

namespace flowmar::cli {

std::optional<double> requiredFaceOf(const CFlowmarDoc& doc, std::optional<double> requireFace) {
    DesignCriteria commandLine;
    commandLine.requiredFaceQuantity = requireFace;
    return resolveCriteria(commandLine, doc, {}, RuleSetLibrary(shippedRuleSets())).face.quantity;
}

} // namespace flowmar::cli
