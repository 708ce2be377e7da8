// CMainFrame's Tools menu dialogs over the active model: Design Criteria, Study, Uncertainty,
// Calibrate, Design Search and Air Requirement, and Window > Compare With. Each dialog works on a
// copy; one that changes the model does so as a command Undo takes back.
#include "core/analysis/calibrate.h"
#include "core/analysis/required_face.h"
#include "core/commands/command_table.h"
#include "core/commands/document_commands.h"
#include "core/commands/recorded_commands.h"
#include "core/model/compare_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/ui_port.h"
#include "ui/app/main_frame.h"
#include "ui/app/program_settings.h"
#include "ui/app/shell_questions.h"
#include "ui/dialogs/air_requirement_dialog.h"
#include "ui/dialogs/calibrate_dialog.h"
#include "ui/dialogs/compare_dialog.h"
#include "ui/dialogs/design_criteria_dialog.h"
#include "ui/dialogs/design_search_dialog.h"
#include "ui/dialogs/study_dialog.h"
#include "ui/dialogs/uncertainty_dialog.h"

namespace flowmar {

// With no model open the dialog still opens, in SI units. Accepted criteria are stored
// program-wide, so every open model refreshes, not just the active one.
void CMainFrame::onDesignCriteria() {
    const CFlowmarDoc* doc = activeDocument();
    DesignCriteriaDialog dialog(program_settings::designCriteria(),
                                doc == nullptr ? kSI : doc->unitSystem, *m_port, this);
    if (dialog.exec() == QDialog::Accepted) {
        program_settings::setDesignCriteria(dialog.criteria());
        refreshAllModels();
    }
}

void CMainFrame::onStudy() {
    const CFlowmarDoc* doc = activeDocument();
    if (doc == nullptr) {
        return;
    }
    // Criteria are resolved for this document; the required face quantity goes to the dialog and
    // is also shown as text in the model's own unit system.
    const ResolvedCriteria resolved = program_settings::criteriaFor(*doc);
    StudyDialog dialog(*doc, resolved.face.quantity, *m_port, this,
                       requiredFaceText(resolved.face, doc->unitSystem));
    dialog.exec();
}

// Database documents and the active model itself are skipped when collecting models to compare
// against; titles are gathered in the same order as others, so a chosen index picks the matching
// document.
void CMainFrame::onCompareWith() {
    const OpenDocument* active = activeOpenDocument();
    if (active == nullptr || !active->model) {
        return;
    }
    std::vector<const OpenDocument*> others;
    std::vector<std::string> titles;
    for (const auto& open : m_documents.documents()) {
        if (open->model && open.get() != active) {
            others.push_back(open.get());
            titles.push_back(open->plainTitle());
        }
    }
    // With no other model open, a message is shown and no dialog opens.
    if (others.empty()) {
        m_port->showMessage(compare_texts::kNoOtherModel);
        return;
    }
    // A single candidate is taken without asking; two or more are offered by title through
    // chooseItem.
    const std::optional<std::size_t> chosen =
        others.size() == 1 ? std::optional<std::size_t>(0)
                           : m_questions->chooseItem(compare_texts::kChooseTitle,
                                                     compare_texts::kChooseLabel, titles);
    // A cancelled choice, or an index outside the list, ends without comparing.
    if (!chosen || *chosen >= others.size()) {
        return;
    }
    const OpenDocument& other = *others[*chosen];
    // Each side carries its own resolved criteria, so two models under different criteria are each
    // judged by their own.
    const auto side = [](const OpenDocument& open) {
        return CompareDialog::Side{*open.model, open.plainTitle(), open.path,
                                   program_settings::criteriaFor(*open.model).criteria};
    };
    CompareDialog dialog(side(*active), side(other), *m_port, this);
    dialog.exec();
}

void CMainFrame::onUncertainty() {
    const CFlowmarDoc* doc = activeDocument();
    if (doc == nullptr) {
        return;
    }
    const ResolvedCriteria resolved = program_settings::criteriaFor(*doc);
    UncertaintyDialog dialog(*doc, resolved.face.quantity, *m_port, this,
                             requiredFaceText(resolved.face, doc->unitSystem));
    dialog.exec();
}

void CMainFrame::onCalibrate() {
    OpenDocument* open = activeOpenDocument();
    if (open == nullptr || !open->model) {
        return;
    }
    CFlowmarDoc& doc = *open->model;
    CalibrateDialog dialog(doc, *m_port, this);
    // The model changes only for an accepted dialog that produced a result, and then inside
    // runAsCommand under the Calibrate command name.
    if (dialog.exec() == QDialog::Accepted && dialog.result()) {
        runAsCommand(*open, commandName(commands::kCalibrate),
                     [&] { applyCalibration(doc, *dialog.result()); });
    }
}

void CMainFrame::onDesignSearch() {
    const CFlowmarDoc* doc = activeDocument();
    if (doc == nullptr) {
        return;
    }
    const ResolvedCriteria resolved = program_settings::criteriaFor(*doc);
    // The searched model is passed const; a design found reaches the main window only through the
    // callback, which opens it as a new model and leaves the active one as it was.
    DesignSearchDialog dialog(
        *doc, resolved.face.quantity, *m_port,
        [this](const CFlowmarDoc& model) { openAsNewModel(model); }, this);
    dialog.exec();
}

void CMainFrame::onAirRequirement() {
    OpenDocument* open = activeOpenDocument();
    if (open == nullptr || !open->model) {
        return;
    }
    CFlowmarDoc& doc = *open->model;
    // The dialog starts from the model's current air requirement in its unit system, with the
    // program's rule sets to choose from.
    AirRequirementDialog dialog(doc.airRequirement, doc.unitSystem, program_settings::ruleSets(),
                                *m_port, this);
    // Accepted inputs are applied inside runAsCommand under the Air Requirement command name.
    if (dialog.exec() == QDialog::Accepted) {
        runAsCommand(*open, commandName(commands::kAirRequirement),
                     [&] { applyAirRequirement(doc, dialog.inputs()); });
    }
}

} // namespace flowmar
