/*
 * Builds warning notes for a loaded model whose iteration limit or leakage resistance lies outside
 * what the input pages accept. Each note gives the value, the accepted range and the page, and
 * states that the model keeps the value unchanged.
 */
#include "core/input/sheet_range_notes.h"

#include "core/model/flowmar_doc.h"
#include "core/model/input_limits.h"
#include "core/model/number_text.h"

namespace flowmar {

namespace {

// Example: ("the iteration limit (50)", "100 to 100,000", "General") gives "Note: the iteration
// limit (50) lies outside 100 to 100,000, the range the General page takes; …".
std::string note(const std::string& what, const std::string& range, const char* page) {
    return "Note: " + what + " lies outside " + range + ", the range the " + page +
           " page takes; the model runs with it as the file holds it.";
}

} // namespace

std::vector<std::string> sheetRangeNotes(const CFlowmarDoc& doc) {
    std::vector<std::string> notes;
    // An air density outside the General page's range stops Execute with its own message.
    if (doc.iterationLimit < limits::kMinIterationLimit) {
        notes.push_back(note("the iteration limit (" + std::to_string(doc.iterationLimit) + ")",
                             "100 to 100,000", "General"));
    }
    // The range text in this note is written out literally; it is not formatted from the limit
    // constants.
    if (doc.leakageResistance100 < limits::kMinLeakageResistanceSI ||
        doc.leakageResistance100 > limits::kMaxLeakageResistanceSI) {
        notes.push_back(note("the leakage resistance (" +
                                 groupedNumber(doc.leakageResistance100, 0) + " Ns²/m⁸ per 100 m)",
                             "100 to 150,000 Ns²/m⁸", "Leakage"));
    }
    return notes;
}

} // namespace flowmar
