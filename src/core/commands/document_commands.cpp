/*
 * Runs the duct model's sheets and dialogs through UiPort. Each command copies the document's
 * values into a value struct, lets the port edit a copy, and on OK writes the result back; on
 * cancel it returns false and leaves the document unchanged. Duct Details and Shock Losses keep
 * the unedited copy as `before`, so their apply step can compare it with the edited one. New
 * documents and Unit Conversion both pick the unit system through chooseUnitSystem.
 */
#include "core/commands/document_commands.h"

#include "core/input/duct_details_sheet.h"
#include "core/input/duct_details_values.h"
#include "core/input/fixed_quantity_values.h"
#include "core/input/graph_options.h"
#include "core/input/shock_loss_values.h"
#include "core/model/flowmar_doc.h"
#include "core/model/input_limits.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "core/model/utf8.h"
#include "core/ui_port.h"

#include <string>
#include <utility>

namespace flowmar {

bool chooseUnitSystem(int& unitSystem, UiPort& port) {
    const int chosen = port.runSelectUnits(unitSystem);
    // The port may return the current system or a value that is neither kImperial nor kSI; either
    // one leaves unitSystem as it was and reports no change.
    if (chosen == unitSystem || (chosen != kImperial && chosen != kSI)) {
        return false;
    }
    unitSystem = chosen;
    return true;
}

void initialiseNewDocument(CFlowmarDoc& doc, UiPort& port) {
    // Through short-circuiting, the defaults apply only after a real switch to Imperial; a switch
    // to SI keeps the document's values.
    if (chooseUnitSystem(doc.unitSystem, port) && doc.unitSystem == kImperial) {
        applyImperialDefaults(doc);
    }
}

void applyImperialDefaults(CFlowmarDoc& doc) {
    // Sets the system again, so a direct call works without chooseUnitSystem.
    doc.unitSystem = kImperial;
    doc.frictionFactor = 0.0018552875695732839; // 10 in units of 10⁻¹⁰ lbf·min²/ft⁴
    doc.leakageResistance100 = -1;              // shown as 2500 until first confirmed
    doc.diameterPresets = {"24", "36", "40", "48"};
    doc.frictionFactorPresets = {"10", "15", "20", "25"};
}

bool runDuctDetailsCommand(CFlowmarDoc& doc, UiPort& port) {
    return runDuctDetailsAtPage(doc, port, duct_details::kResistancePage);
}

bool runDuctDetailsAtPage(CFlowmarDoc& doc, UiPort& port, int pageInFront) {
    DuctDetailsValues before = ductDetailsFromDocument(doc);
    // The page is set before the copy, so `before` and `values` start equal and only the sheet's
    // own edits differ.
    before.pageInFront = pageInFront;
    DuctDetailsValues values = before;
    if (!port.runDuctDetails(values)) {
        return false;
    }
    applyDuctDetails(doc, before, values);
    doc.updateAllViews();
    return true;
}

bool runShockLossesCommand(CFlowmarDoc& doc, UiPort& port) {
    return runShockLossesAtPage(doc, port, 0);
}

bool runShockLossesAtPage(CFlowmarDoc& doc, UiPort& port, int pageInFront) {
    ShockLossValues before = shockLossesFromDocument(doc);
    before.pageInFront = pageInFront;
    // Same pattern as Duct Details: the edited copy starts equal to `before`.
    ShockLossValues values = before;
    if (!port.runShockLosses(values)) {
        return false;
    }
    applyShockLosses(doc, before, values);
    return true;
}

bool runFixedQuantityToolCommand(CFlowmarDoc& doc, UiPort& port) {
    // Written before the dialog runs, so it is also kept on cancel; every mode other than kFanMode
    // counts as applied.
    doc.fixedQuantityApplied = doc.solutionMode != kFanMode ? 1 : 0;
    FixedQuantityValues values;
    values.unitSystem = doc.unitSystem;
    values.applied = doc.fixedQuantityApplied;
    values.fixedQuantity = toShown(Quantity::AirQuantity, doc.fixedQuantity, doc.unitSystem);
    // A negative stored location means none was chosen, so the dialog starts at kLocationFace.
    values.location = doc.fixedQuantityLocation < 0 ? kLocationFace : doc.fixedQuantityLocation;
    // The number the dialog started with is passed to storedFromShown together with the stored SI
    // value and the edited number.
    const double shownBefore = values.fixedQuantity;
    if (!port.runFixedQuantity(values)) {
        return false;
    }
    doc.fixedQuantityApplied = values.applied;
    doc.fixedQuantity = storedFromShown(Quantity::AirQuantity, doc.fixedQuantity, shownBefore,
                                        values.fixedQuantity, doc.unitSystem);
    doc.fixedQuantityLocation = values.location;
    // The mode follows the dialog's check box: nonzero gives kFixedQuantityMode, zero gives
    // kFanMode.
    doc.solutionMode = values.applied ? kFixedQuantityMode : kFanMode;
    return true;
}

bool notepadTextFits(std::string_view text) {
    int characters = 0;
    // utf8::next moves i past one whole character, so multi-byte characters count once. A text
    // longer in bytes than the limit can still fit. The loop stops as soon as the count passes the
    // limit, and empty text fits.
    for (std::size_t i = 0; i < text.size();) {
        utf8::next(text, i);
        if (++characters > limits::kNotepadMaxLength) {
            return false;
        }
    }
    return true;
}

bool runNotepadCommand(CFlowmarDoc& doc, UiPort& port) {
    // The dialog edits a copy, so a cancel leaves notepadText as it was.
    std::string text = doc.notepadText;
    if (!port.runNotepad(text)) {
        return false;
    }
    doc.notepadText = std::move(text);
    return true;
}

bool applyAirRequirement(CFlowmarDoc& doc, const AirRequirementInputs& inputs) {
    // Equal inputs return early, so an OK with nothing changed neither stores anything nor refills
    // the views.
    if (doc.airRequirement == inputs) {
        return false;
    }
    doc.airRequirement = inputs;
    doc.updateAllViews();
    return true;
}

bool runGraphOptionsCommand(CFlowmarDoc& doc, UiPort& port) {
    GraphOptions options = graphOptionsOf(doc);
    if (!port.runGraphOptions(options)) {
        return false;
    }
    applyGraphOptions(doc, options);
    doc.updateAllViews();
    return true;
}

bool runUnitConversionCommand(CFlowmarDoc& doc, UiPort& port) {
    // No view update and no message when the system is unchanged.
    if (!chooseUnitSystem(doc.unitSystem, port)) {
        return false;
    }
    doc.updateAllViews();
    port.showMessage(loadString(strings::kUnitsChangedDuct));
    return true;
}

} // namespace flowmar
