/*
 * Runs the fan database's commands on the database's fans array, which is used from place 1 up to
 * kMaxDatabaseFans. Edit Fan sets editInProgress and lastEditedFan and then runs Add Fan, which
 * reads them to choose its target fan. Add Fan converts that fan to the database's units for the
 * curve editor, converts each accepted answer back to SI, and checks it in SI before the fan takes
 * it. Delete moves the later fans down one place. Unit Conversion only changes the unit flag,
 * through chooseUnitSystem.
 */
#include "core/commands/fan_database_commands.h"

#include "core/commands/document_commands.h"
#include "core/commands/fan_curve_dialogs.h"
#include "core/fans/curve_editor.h"
#include "core/fans/fan_curve_units.h"
#include "core/fans/fan_database_doc.h"
#include "core/fans/normalise_fan_curve.h"
#include "core/model/messages.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "core/ui_port.h"

#include <algorithm>

namespace flowmar {

namespace {

int storedFanCount(const CFanDatabaseDoc& db) {
    return std::clamp(db.fanCount, 0, kMaxDatabaseFans);
}

// Stores what the editor hands back into the fan, in SI; a value that came back as the editor was
// given it keeps the fan's value with all its digits.
void storeEditorValues(FanCurve& fan, const CurveEditorValues& editor, int unitSystem) {
    // The editor's fields are put onto the fan's shown copy and then converted back with the old
    // fan at hand. Any value that came back unchanged therefore keeps its stored digits.
    FanCurve shown = curveToShown(fan, unitSystem);
    shown.manufacturer = editor.manufacturer;
    shown.model = editor.model;
    shown.setting = editor.setting;
    shown.curveDensity = editor.curveDensity;
    copyRowsToCurve(editor, shown);
    fan = storedCurveFromShown(fan, shown, unitSystem);
}

} // namespace

void initialiseNewDatabase(CFanDatabaseDoc& db, UiPort& port) {
    chooseUnitSystem(db.unitSystem, port);
}

void runDatabaseAddFanCommand(CFanDatabaseDoc& db, UiPort& port) {
    if (db.editInProgress != 0 && (db.lastEditedFan < 1 || db.lastEditedFan > storedFanCount(db))) {
        db.editInProgress = 0; // a flag left by a damaged file
    }
    db.fanCount = storedFanCount(db);
    const bool adding = db.editInProgress == 0;
    // Example: with 3 fans, adding targets place 4, while editing targets lastEditedFan.
    const int target = adding ? db.fanCount + 1 : db.lastEditedFan;
    if (target > kMaxDatabaseFans) {
        port.showMessage(messages::kTooManyDatabaseFans, MessageIcon::Warning);
        return;
    }
    FanCurve& fan = db.fans[target];
    // With a null duct unit system, db.unitSystem is used when it is 0 or more; otherwise the
    // person is asked through Select Units.
    const int units = curveEditorUnitSystem(nullptr, db.unitSystem, port);
    CurveEditorValues editor = openCurveEditor(curveToShown(fan, units), units);
    // The fan takes the typed curve only once it passes: until then a refused curve comes back
    // to the editor as typed, and Cancel leaves the database as it was before the command.
    while (port.runCurveEditor(editor)) {
        FanCurve typed = fan;
        storeEditorValues(typed, editor, units);
        // typed already holds SI values, so the check is given kSI rather than the database's
        // units.
        const CurveFault fault = checkFanCurve(typed.points, typed.pointCount, kSI);
        if (!fault) {
            keepPointsWhenMeasuredUnchanged(typed, fan);
            fan = typed;
            // The count grows only when a curve is accepted. On Cancel, both db.fans[target] and
            // the count stay as they were.
            if (adding) {
                db.fanCount = target;
            }
            break;
        }
        port.showMessage(fault.message(), MessageIcon::Warning);
        reopenCurveEditor(editor, fault);
    }
    db.editInProgress = 0;
    db.updateAllViews();
}

void runDatabaseEditFanCommand(CFanDatabaseDoc& db, UiPort& port) {
    db.editInProgress = 0;
    db.lastEditedFan = 0;
    // number starts at 0, because lastEditedFan was just cleared.
    int number = db.lastEditedFan;
    if (!port.runFanNumber(FanNumberDialog::EditFan, number)) {
        return;
    }
    db.lastEditedFan = number;
    // With no fans, the number is kept but editInProgress stays 0, so nothing opens.
    if (db.fanCount == 0) {
        return;
    }
    if (number < 1 || number > storedFanCount(db)) {
        port.showMessage(messages::kFanNumberDoesNotExist, MessageIcon::Warning);
        return;
    }
    db.editInProgress = 1;
    runDatabaseAddFanCommand(db, port);
}

void runDatabaseDeleteFanCommand(CFanDatabaseDoc& db, UiPort& port) {
    int number = 0;
    const int count = storedFanCount(db);
    if (!port.runFanNumber(FanNumberDialog::DeleteFan, number)) {
        db.updateAllViews();
        return;
    }
    if (number < 1 || number > count) {
        port.showMessage(messages::noSuchFan(number, count), MessageIcon::Warning);
    } else {
        // Same shift as the model: place count takes whatever lies at count + 1.
        for (int place = number; place < kMaxDatabaseFans && place <= count; ++place) {
            db.fans[place] = db.fans[place + 1];
        }
        // With every place full, the loop never writes the last place, so it is emptied here.
        if (count == kMaxDatabaseFans) {
            db.fans[kMaxDatabaseFans] = FanCurve{};
        }
        db.fanCount = count - 1;
    }
    db.updateAllViews();
}

void runDatabaseUnitConversionCommand(CFanDatabaseDoc& db, UiPort& port) {
    // When chooseUnitSystem reports false, the views and message are skipped; the values
    // themselves are never converted.
    if (!chooseUnitSystem(db.unitSystem, port)) {
        return;
    }
    db.updateAllViews();
    port.showMessage(loadString(strings::kUnitsChangedDatabase));
}

} // namespace flowmar
