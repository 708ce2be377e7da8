/*
 * Builds the sentences that the survey reader, the fit and the Calibrate dialog show, each from
 * the figures it is handed. Two local helpers keep the wording alike: one quotes a name, the other
 * heads a fault with its survey line, so every line-numbered refusal starts "Survey line N: " and
 * goes on in lower case. Distances go through groupedNumber and a fitted value through
 * formatNonzero, both from number_text.
 */
#include "core/model/calibration_texts.h"

#include "core/model/number_text.h"

namespace flowmar::calibration_texts {

namespace {

// Puts double quotes around the text as it stands; nothing inside is escaped.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string onLine(int line) {
    return "Survey line " + std::to_string(line) + ": ";
}

} // namespace

std::string figureNotPositive(std::string_view figure) {
    return "The " + std::string(figure) + " must be a number above 0.";
}

std::string surveyUnknownColumn(std::string_view name) {
    return "The survey's column " + quoted(name) +
           " is none of distance, static_pressure, quantity, pressure_accuracy or "
           "quantity_accuracy.";
}

std::string surveyRepeatedColumn(std::string_view name) {
    return "The survey names the column " + quoted(name) + " twice.";
}

std::string surveyWrongFieldCount(int line, int found, int expected) {
    return onLine(line) + std::to_string(found) + (found == 1 ? " field" : " fields") +
           " where the header has " + std::to_string(expected) + ".";
}

std::string surveyNotANumber(int line, std::string_view column, std::string_view text) {
    return onLine(line) + "the " + std::string(column) + " " + quoted(text) +
           " is not a number (write a point before the decimals).";
}

std::string surveyNoReadingOnLine(int line) {
    return onLine(line) + "the station has neither a static pressure nor a quantity.";
}

std::string surveyBadAccuracy(int line, std::string_view column) {
    return onLine(line) + "the " + std::string(column) + " must be above 0.";
}

std::string surveyNegativeDistance(int line) {
    return onLine(line) + "the distance lies before the fan end of the duct.";
}

std::string surveyNegativeQuantity(int line) {
    return onLine(line) + "the quantity must not be negative.";
}

// The unit is written as " m" for both figures, so the caller passes them in metres.
std::string surveyBeyondDuct(int line, double distance, double ductLength) {
    return onLine(line) + "the station at " + groupedNumber(distance, 1) +
           " m lies beyond the duct's end at " + groupedNumber(ductLength, 1) + " m.";
}

// Each count picks its own singular or plural: (1, 2) gives "The survey has 1 station for 2
// parameters: it needs at least one station per parameter."
std::string surveyTooFewStations(int stations, int parameters) {
    return "The survey has " + std::to_string(stations) +
           (stations == 1 ? " station" : " stations") + " for " + std::to_string(parameters) +
           (parameters == 1 ? " parameter" : " parameters") +
           ": it needs at least one station per parameter.";
}

std::string modelDoesNotRun(std::string_view reason) {
    return "The model does not run, so it cannot be fitted: " + std::string(reason);
}

// The format string "%.6g" asks for six significant digits, so a value of 0.0123456789 would show
// as 0.0123457.
std::string parameterAtLimit(std::string_view name, double value) {
    return "The fitted " + std::string(name) + " stopped at the end of its range (" +
           formatNonzero("%.6g", value) + "): the survey asks for a value the model cannot hold.";
}

std::string cellNotANumber(int row, std::string_view column) {
    return "Row " + std::to_string(row) + ", " + std::string(column) +
           ": a number is needed here (or nothing, for a reading not taken).";
}

// Only a count of one takes "Execute": fitRunning(1) gives "Fitting: 1 Execute so far.", while
// zero and every larger count take "Executes".
std::string fitRunning(int executes) {
    return "Fitting: " + std::to_string(executes) + (executes == 1 ? " Execute" : " Executes") +
           " so far.";
}

std::string applyWrites(std::string_view values) {
    return "Apply writes " + std::string(values) + " into the model; Undo takes it back.";
}

} // namespace flowmar::calibration_texts
