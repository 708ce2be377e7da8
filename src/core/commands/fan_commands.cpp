/*
 * Runs the duct model's fan commands over the document's per-fan arrays, which are used from place
 * 1 up to kMaxFans, and over the matching fan rows in doc.results. Add Fan turns a fan into shown
 * units for the port's dialog, stores the answer back in SI, and opens the dialog again while
 * entryFault refuses the stored fan. Edit Fan sets fanEditMode and fanEditIndex and then runs Add
 * Fan, which reads them to choose its fan and clears the mode on each exit. Delete and Sort move
 * whole fans with ductFanOf and storeDuctFan, and carry each fan's result row with it. fanCount is
 * clamped before any use as an index.
 */
#include "core/commands/fan_commands.h"

#include "core/fans/add_fan_dialog.h"
#include "core/fans/duct_fan.h"
#include "core/fans/fan_curve_units.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/units.h"
#include "core/ui_port.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace flowmar {

namespace {

// A count read from a damaged file is brought into range: -3 gives 0, and kMaxFans + 5 gives
// kMaxFans.
int storedFanCount(const CFlowmarDoc& doc) {
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

AddFanValues addFanValuesOf(const CFlowmarDoc& doc, int fan) {
    const int units = doc.unitSystem;
    AddFanValues v;
    v.unitSystem = units;
    v.curve = curveToShown(fanCurveOf(doc, fan), units);
    v.distance = toShown(Quantity::Length, doc.fanDistance[fan], units);
    v.fixedPressure = toShown(Quantity::FanPressure, doc.fanFixedPressure[fan], units);
    v.useFixedPressure = doc.fanFixedPressureTag[fan];
    return v;
}

// Stores what the dialog hands back in SI. shown is what it was handed: a value that came back as
// it was keeps the stored value with all its digits.
void storeAddFanValues(CFlowmarDoc& doc, int fan, const AddFanValues& shown,
                       const AddFanValues& v) {
    const int units = doc.unitSystem;
    FanCurve curve = storedCurveFromShown(fanCurveOf(doc, fan), v.curve, units);
    // The count the dialog returns is clamped to the curve's capacity, so a negative count becomes
    // 0.
    curve.pointCount = std::clamp(v.curve.pointCount, 0, kFanCurvePoints);
    storeFanCurve(doc, fan, curve);
    const double distance =
        storedFromShown(Quantity::Length, doc.fanDistance[fan], shown.distance, v.distance, units);
    // A distance of 0 or less becomes kFanAtDuctStart, so the fan still has a position inside the
    // duct.
    doc.fanDistance[fan] = distance <= 0 ? kFanAtDuctStart : distance;
    doc.fanFixedPressure[fan] = storedFromShown(Quantity::FanPressure, doc.fanFixedPressure[fan],
                                                shown.fixedPressure, v.fixedPressure, units);
    doc.fanFixedPressureTag[fan] = v.useFixedPressure;
    // This only ever sets fanHasCurve, and only when the second curve pressure is nonzero; it is
    // never cleared here.
    if (doc.fanCurvePressure[1][fan] != 0) {
        doc.fanHasCurve[fan] = 1;
    }
    // Only a tag of exactly 1 makes the fan fixed-pressure; any other tag value leaves the flag at
    // 0, and entryFault reads this flag.
    doc.fanFixedPressureFlag[fan] = v.useFixedPressure == 1 ? 1 : 0;
}

// Checked after storing, so a refused fan is held with the values just typed. An empty view means
// the fan is accepted.
std::string_view entryFault(const CFlowmarDoc& doc, int fan) {
    if (doc.fanFixedPressureFlag[fan] == 1 && doc.fanFixedPressure[fan] == 0) {
        return messages::kFixedPressureWithoutValue;
    }
    if (doc.fanFixedPressureFlag[fan] == 0 && doc.fanCurvePressure[1][fan] == 0) {
        return messages::kCurveFanWithoutCurve;
    }
    return {};
}

// A fan's operating point moves with it, so every result row still pairs a fan with its own.
void swapFanResults(DuctResults& r, int a, int b) {
    std::swap(r.fanSegment[a], r.fanSegment[b]);
    std::swap(r.fanUsesFixedPressure[a], r.fanUsesFixedPressure[b]);
    std::swap(r.fanUsesCurve[a], r.fanUsesCurve[b]);
    std::swap(r.fanPressure[a], r.fanPressure[b]);
    std::swap(r.fanEfficiency[a], r.fanEfficiency[b]);
    std::swap(r.fanOffCurve[a], r.fanOffCurve[b]);
}

// Zeroes one result row; Delete Fan uses it on the last row once the deleted fan's row has been
// swapped there.
void clearFanResults(DuctResults& r, int i) {
    r.fanSegment[i] = 0;
    r.fanUsesFixedPressure[i] = 0;
    r.fanUsesCurve[i] = 0;
    r.fanPressure[i] = 0;
    r.fanEfficiency[i] = 0;
    r.fanOffCurve[i] = 0;
}

} // namespace

void runAddFanCommand(CFlowmarDoc& doc, UiPort& port) {
    // An edit mode left in a damaged file must not send a new fan over an existing one.
    if (doc.fanEditMode == 1 && (doc.fanEditIndex < 1 || doc.fanEditIndex > storedFanCount(doc))) {
        doc.fanEditMode = 0;
    }
    // The count is normalised before the ++ below, so a new fan lands straight after the last
    // valid one.
    doc.fanCount = storedFanCount(doc);
    for (;;) {
        const bool adding = doc.fanEditMode != 1;
        // When adding, fanCount already includes the fan being entered; Cancel and a refusal take
        // it back off.
        const int fan = adding ? ++doc.fanCount : doc.fanEditIndex;
        // With every place full, the ++ gives kMaxFans + 1: a warning is shown and the count is
        // set back to kMaxFans.
        if (fan > kMaxFans) {
            port.showMessage(messages::kTooManyFans, MessageIcon::Warning);
            doc.fanCount = kMaxFans;
            return;
        }
        const AddFanValues shown = addFanValuesOf(doc, fan);
        AddFanValues values = shown;
        if (!port.runAddEditFan(values)) {
            if (adding) {
                // Clamped at 0, so the count cannot go negative.
                doc.fanCount = std::max(doc.fanCount - 1, 0);
            }
            doc.fanEditMode = 0;
            doc.updateAllViews();
            return;
        }
        storeAddFanValues(doc, fan, shown, values);
        if (const auto fault = entryFault(doc, fan); !fault.empty()) {
            port.showMessage(fault, MessageIcon::Warning);
            if (adding) {
                // The count is lowered so that the next pass's ++ returns to the same place, and
                // addFanValuesOf shows the values just stored.
                --doc.fanCount;
            }
            continue;
        }
        doc.fanEditMode = 0;
        doc.updateAllViews();
        return;
    }
}

void runEditFanCommand(CFlowmarDoc& doc, UiPort& port) {
    doc.fanEditMode = 0;
    doc.fanEditIndex = 0;
    int number = 0;
    if (!port.runFanNumber(FanNumberDialog::EditFan, number)) {
        doc.updateAllViews();
        return;
    }
    doc.fanEditIndex = number;
    // With no fans, the number is kept in fanEditIndex but the edit mode stays 0, so nothing
    // opens.
    if (doc.fanCount == 0) {
        doc.updateAllViews();
        return;
    }
    if (number < 1 || number > storedFanCount(doc)) {
        port.showMessage(messages::kFanNumberDoesNotExist, MessageIcon::Warning);
        return;
    }
    doc.fanEditMode = 1;
    // runAddFanCommand resets fanEditMode to 0 whenever it returns.
    runAddFanCommand(doc, port);
    doc.updateAllViews();
}

void runDeleteFanCommand(CFlowmarDoc& doc, UiPort& port) {
    int number = 0;
    // The count is taken before the dialog and is used both for the range check and for the shift.
    const int count = storedFanCount(doc);
    if (!port.runFanNumber(FanNumberDialog::DeleteFan, number)) {
        doc.updateAllViews();
        return;
    }
    if (number < 1 || number > count) {
        port.showMessage(messages::noSuchFan(number, count), MessageIcon::Warning);
    } else {
        // The place after the last fan moves down too: it may hold an abandoned entry. Each later
        // fan takes its results from the last Execute with it, so that until the next Execute
        // no fan shows another's operating point; the deleted fan's results go.
        for (int place = number; place < kMaxFans && place <= count; ++place) {
            storeDuctFan(doc, place, ductFanOf(doc, place + 1));
            if (place < count) {
                swapFanResults(doc.results, place, place + 1);
            }
        }
        // With every place full, the loop stops at kMaxFans - 1, so the last place would still
        // hold a copy of the last fan; it is emptied here.
        if (count == kMaxFans) {
            storeDuctFan(doc, kMaxFans, DuctFan{});
        }
        clearFanResults(doc.results, count);
        doc.fanCount = count - 1;
    }
    doc.updateAllViews();
}

void sortFans(CFlowmarDoc& doc) {
    const int count = storedFanCount(doc);
    // A selection sort over places 1 to count. The strict < keeps the first of equal distances.
    // Example: distances 5, 2, 2 become 2, 5, 2 and then 2, 2, 5.
    for (int k = 1; k < count; ++k) {
        int nearest = k;
        for (int i = k + 1; i <= count; ++i) {
            if (doc.fanDistance[i] < doc.fanDistance[nearest]) {
                nearest = i;
            }
        }
        if (nearest != k) {
            DuctFan a = ductFanOf(doc, k);
            DuctFan b = ductFanOf(doc, nearest);
            storeDuctFan(doc, k, b);
            storeDuctFan(doc, nearest, a);
            swapFanResults(doc.results, k, nearest);
        }
    }
    doc.updateAllViews();
}

} // namespace flowmar
