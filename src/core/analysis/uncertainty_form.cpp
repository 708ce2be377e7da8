/*
 * Fills and reads the Uncertainty dialog's text boxes. defaultUncertaintyForm writes fixed
 * starting texts, plus the given required face quantity converted into the document's units.
 * readUncertaintyForm checks the boxes in order (spreads, samples, seed, requirement) and returns
 * a PageFault naming the first box that fails, or the request once checkUncertainty refuses
 * nothing. Both functions go through requiredText, which lets an untouched requirement come back
 * as the exact value it was written from.
 */
#include "core/analysis/uncertainty_form.h"

#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/uncertainty_texts.h"
#include "core/model/units.h"

#include <cmath>

namespace flowmar {

using namespace uncertainty_form;

namespace {

// Percent texts in UncertainInput's order.
constexpr std::array<const char*, kUncertainInputCount> kDefaultSpreads{"30", "10", "5", "2", "1"};
constexpr const char* kDefaultSamples = "1000";
constexpr const char* kDefaultSeed = "1";

// Keeps six significant digits, so a shown value of 17.1234567 is written as "17.1235".
std::string requiredText(double si, int unitSystem) {
    return formatDouble("%.6g", toShown(Quantity::AirQuantity, si, unitSystem));
}

// Only spaces and tabs count as blank; an empty text is blank as well.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

UncertaintyFormTexts defaultUncertaintyForm(const CFlowmarDoc& doc,
                                            std::optional<double> requiredFace) {
    UncertaintyFormTexts texts;
    for (int k = 0; k < kUncertainInputCount; ++k) {
        texts.spreads[static_cast<std::size_t>(k)] = kDefaultSpreads[static_cast<std::size_t>(k)];
    }
    texts.samples = kDefaultSamples;
    texts.seed = kDefaultSeed;
    if (requiredFace) {
        texts.requiredFaceQuantity = requiredText(*requiredFace, doc.unitSystem);
    }
    return texts;
}

std::variant<UncertaintyRequest, PageFault>
readUncertaintyForm(const CFlowmarDoc& doc, const UncertaintyFormTexts& texts,
                    std::optional<double> requiredFace) {
    UncertaintyRequest request;
    for (int k = 0; k < kUncertainInputCount; ++k) {
        const std::string label = uncertainty_texts::spreadLabel(k);
        const std::string& text = texts.spreads[static_cast<std::size_t>(k)];
        // An empty spread is no spread: the input is taken as the model holds it.
        const std::optional<double> percent = blank(text) ? 0.0 : parseWholeNumber(text);
        // A text that parseWholeNumber refuses puts the fault on that spread's own box, index k.
        if (!percent) {
            return PageFault{messages::numberNeeded(label), k};
        }
        // Written as a negation so that a NaN also fails; 0 and 100 themselves pass.
        if (!(*percent >= 0 && *percent <= 100)) {
            return PageFault{
                "The spread of " +
                    std::string(uncertainty_texts::kInputLabels.at(static_cast<std::size_t>(k))) +
                    " must lie from 0 % to 100 %.",
                k};
        }
        // Stored as a fraction, so 30 becomes 0.3.
        request.spreads.set(static_cast<UncertainInput>(k), *percent / 100);
    }
    const std::optional<int> samples = parseWholeInteger(texts.samples);
    if (!samples) {
        return PageFault{messages::wholeNumberNeeded(uncertainty_texts::kSamples), kSamples};
    }
    request.samples = *samples;
    const std::optional<int> seed = parseWholeInteger(texts.seed);
    // Negative seeds are refused before the value is cast to an unsigned 64-bit integer.
    if (!seed || *seed < 0) {
        return PageFault{"Enter a whole number from 0 for Seed.", kSeed};
    }
    request.seed = static_cast<std::uint64_t>(*seed);
    if (!blank(texts.requiredFaceQuantity)) {
        // A text identical to what requiredText would write reuses requiredFace itself, because
        // parsing "17.1235" back would lose the digits beyond the sixth.
        if (requiredFace &&
            texts.requiredFaceQuantity == requiredText(*requiredFace, doc.unitSystem)) {
            request.requiredFaceQuantity = requiredFace;
        } else {
            const std::optional<double> shown = parseWholeNumber(texts.requiredFaceQuantity);
            if (!shown) {
                return PageFault{messages::numberNeeded("Required face quantity"), kRequired};
            }
            request.requiredFaceQuantity = fromShown(Quantity::AirQuantity, *shown, doc.unitSystem);
        }
    }
    if (std::optional<std::string> refused = checkUncertainty(request)) {
        // The refusal goes on the Samples box when the count lies outside 1 to
        // kMaxUncertaintySamples, and on the requirement's box otherwise.
        const Box box =
            request.samples < 1 || request.samples > kMaxUncertaintySamples ? kSamples : kRequired;
        return PageFault{std::move(*refused), box};
    }
    return request;
}

} // namespace flowmar
