/*
 * Builds the command line's texts that take a value. Each function splices its arguments into a
 * fixed sentence, and most put user-given values in double quotes so an empty or spaced value
 * stays visible. Counts and limits are written with std::to_string; the calibration's results use
 * the core's number formatting. No function checks its arguments: every value is shown exactly as
 * given.
 */
#include "cli/cli_texts.h"

#include "core/model/number_text.h"
#include "core/model/version.h"

namespace flowmar::cli_texts {

std::string commandLineVersion() {
    // The core's kVersion, after the program's name and a space.
    return "flowmar-cli " + std::string(kVersion);
}

// E.g. unknownCommand("rnu") gives: Unknown command "rnu".
std::string unknownCommand(std::string_view command) {
    return "Unknown command \"" + std::string(command) + "\".";
}

std::string unknownOption(std::string_view option) {
    return "Unknown option \"" + std::string(option) + "\".";
}

std::string unexpectedArgument(std::string_view argument) {
    return "Unexpected argument \"" + std::string(argument) + "\".";
}

// The option is used as typed, dashes included, and is not quoted. E.g. "--jobs needs a value."
std::string optionNeedsValue(std::string_view option) {
    return std::string(option) + " needs a value.";
}

// The sentence always names --units. calibrate's --survey-units refuses a value with a text of the
// core instead.
std::string unitsNotKnown(std::string_view value) {
    return "--units takes \"si\" or \"imperial\", not \"" + std::string(value) + "\".";
}

// option comes first, so the user sees which option named the input. E.g. -o with "a.dct" gives:
// -o names "a.dct", an input of the same call: nothing was written over it.
std::string outputIsAnInput(std::string_view option, std::string_view file) {
    return std::string(option) + " names \"" + std::string(file) +
           "\", an input of the same call: nothing was written over it.";
}

// The three extensions are fixed words in this sentence, so another model or database extension
// needs to be added here by hand.
std::string outputIsAModelFile(std::string_view option, std::string_view file) {
    return std::string(option) + " names \"" + std::string(file) +
           "\": a file ending in .dct, .fdb or .json holds a model or a fan database, and is "
           "never written over with anything else.";
}

// most is printed in decimal. E.g. jobsOutOfRange("0", 8) gives: --jobs takes a whole number from
// 1 to 8, not "0".
std::string jobsOutOfRange(std::string_view value, int most) {
    return "--jobs takes a whole number from 1 to " + std::to_string(most) + ", not \"" +
           std::string(value) + "\".";
}

std::string reportNotKnown(std::string_view value) {
    return "--report takes \"fans\", not \"" + std::string(value) + "\".";
}

std::string modelHeading(std::string_view file) {
    return "== " + std::string(file) + " ==";
}

std::string fractionNeeded(std::string_view option) {
    return std::string(option) + " takes a fraction from 0 to 1.";
}

// The bounds 0 and 1,000,000 are fixed text here and are not read from the core.
std::string velocityRangeOutside(std::string_view value) {
    return "--velocity-range takes velocities from 0 to 1,000,000 m/s, not \"" +
           std::string(value) + "\".";
}

std::string velocityRangeNotKnown(std::string_view value) {
    return "--velocity-range takes MIN:MAX in m/s (either may be left out), not \"" +
           std::string(value) + "\".";
}

// largest comes from the caller. E.g. pixelsOutOfRange("--width", "0", 20000) gives: --width takes
// a whole number of pixels from 1 to 20000, not "0".
std::string pixelsOutOfRange(std::string_view option, std::string_view value, int largest) {
    return std::string(option) + " takes a whole number of pixels from 1 to " +
           std::to_string(largest) + ", not \"" + std::string(value) + "\".";
}

std::string fanNumberNotKnown(std::string_view value) {
    return "--fan-results-chart takes a fan number from 1, not \"" + std::string(value) + "\".";
}

// fanNumber is printed as given, counting fans from 1 as the options do.
std::string fanNotOnCurve(int fanNumber) {
    return "Fan " + std::to_string(fanNumber) + " did not run on its curve: it has no chart.";
}

std::string fanCurveNumberNeeded(std::string_view value) {
    return "--fan-curve takes a fan number from 1, not \"" + std::string(value) + "\".";
}

std::string curveKindNotKnown(std::string_view value) {
    return "--kind takes \"pq\", \"wq\" or \"pwq\", not \"" + std::string(value) + "\".";
}

std::string notWithFanCurve(std::string_view option) {
    return std::string(option) + " does not go with --fan-curve: the chart has its own size.";
}

std::string noFanModeResults(std::string_view file) {
    return "\"" + std::string(file) +
           "\" has no fan-mode results to chart: it has no fans, or its last solution was for a "
           "fixed quantity.";
}

// E.g. noSuchFan(4, 3) gives: The model has no fan 4: its fans are 1 to 3.
std::string noSuchFan(int fanNumber, int fanCount) {
    return "The model has no fan " + std::to_string(fanNumber) + ": its fans are 1 to " +
           std::to_string(fanCount) + ".";
}

std::string fanWithoutOperatingPoint(int fanNumber) {
    return "Fan " + std::to_string(fanNumber) +
           " has no operating point to chart: it runs at a fixed pressure or the last Execute "
           "did not solve for it.";
}

std::string convertBetweenKinds(std::string_view in, std::string_view out) {
    return "convert cannot turn \"" + std::string(in) + "\" into \"" + std::string(out) +
           "\": one is a duct model (.dct) and the other a fan database (.fdb); convert each "
           "to or from .json instead.";
}

std::string newWouldReplace(std::string_view file) {
    return "new did not write \"" + std::string(file) +
           "\": the file exists already. Give --force to replace it with an empty model.";
}

// groupedNumber is asked for no decimals, so the whole number the model holds is shown with
// nothing after it.
std::string leakageWrittenAs(int leakage) {
    return "The leakage resistance was written as " + groupedNumber(leakage, 0) +
           " Ns²/m⁸ per 100 m, the whole number a model holds.";
}

// %.0f rounds to the nearest whole number for display only. E.g. 3999.6 prints as 4000, while the
// value itself is not changed.
std::string leakageResult(double resistance100) {
    return "Leakage resistance: " + formatDouble("%.0f", resistance100) + " Ns²/m⁸ per 100 m";
}

// Six decimals are asked for through formatNonzero rather than formatDouble, the formatter
// leakageResult uses.
std::string frictionResult(double frictionFactor) {
    return "Friction factor: " + formatNonzero("%.6f", frictionFactor) + " Ns²/m⁴";
}

} // namespace flowmar::cli_texts
