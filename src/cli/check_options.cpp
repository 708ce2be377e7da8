/*
 * Registers the design checks' options on a command's parser and turns what they hold into
 * DesignCriteria. defineCheckOptions must run before the parse so the fields are filled.
 * criteriaOf then splits the MIN:MAX velocity range itself, because the parser hands it over as
 * text. It leaves every range check to the core's criteriaFault and maps each fault to the command
 * line's own wording.
 */
#include "cli/check_options.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "core/model/design_criteria_check.h"

#include <charconv>
#include <cmath>

namespace flowmar::cli {

namespace {

// Parses the whole view as a finite double. An empty view, trailing characters, infinity or NaN
// give no value. from_chars ignores the locale and takes no leading plus sign, so "1.5" parses
// while "1,5", "+3" and "2.5x" are refused.
std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void defineCheckOptions(Call& call, CheckOptions& options, bool withStrict) {
    CLI::App& app = call.app();
    app.add_option("--require-face", options.requireFace, std::string(cli_texts::kCliRequireFace))
        ->type_name("Q");
    app.add_option("--min-efficiency-fraction", options.minEfficiencyFraction,
                   std::string(cli_texts::kCliMinEfficiencyFraction))
        ->type_name("F");
    app.add_option("--max-leakage-share", options.maxLeakageShare,
                   std::string(cli_texts::kCliMaxLeakageShare))
        ->type_name("S");
    app.add_option("--velocity-range", options.velocityRange,
                   std::string(cli_texts::kCliVelocityRange))
        ->type_name("MIN:MAX");
    // A command that passes false gets the criteria options without --strict.
    if (withStrict) {
        app.add_flag("--strict", options.strict, std::string(cli_texts::kCliStrict));
    }
}

std::optional<DesignCriteria> criteriaOf(const CheckOptions& options, std::string& fault) {
    DesignCriteria criteria;
    criteria.requiredFaceQuantity = options.requireFace;
    criteria.minEfficiencyFraction = options.minEfficiencyFraction;
    criteria.maxLeakageShare = options.maxLeakageShare;
    // An empty range sets neither bound. "0.5:4" gives both bounds, ":4" only a maximum and "0.5:"
    // only a minimum. "4" (no colon), ":" (both sides empty) and "0.5:x" (a side that does not
    // parse) are refused as an unknown form.
    if (!options.velocityRange.empty()) {
        const std::string_view range = options.velocityRange;
        const std::size_t colon = range.find(':');
        const std::string_view low = range.substr(0, colon);
        const std::string_view high =
            colon == std::string_view::npos ? std::string_view() : range.substr(colon + 1);
        criteria.velocityMin = low.empty() ? std::nullopt : numberOf(low);
        criteria.velocityMax = high.empty() ? std::nullopt : numberOf(high);
        if (colon == std::string_view::npos || (!low.empty() && !criteria.velocityMin) ||
            (!high.empty() && !criteria.velocityMax) || (low.empty() && high.empty())) {
            fault = cli_texts::velocityRangeNotKnown(options.velocityRange);
            return std::nullopt;
        }
    }
    // The ranges are the core's, as for a JSON model's criteria; only the words are the options'.
    switch (criteriaFault(criteria)) {
    // Only a clean result returns criteria. Every other case sets fault and falls through to the
    // empty return.
    case CriteriaFault::None:
        return criteria;
    case CriteriaFault::RequiredFaceQuantity:
        fault = std::string(cli_texts::kRequireFaceNotPositive);
        break;
    case CriteriaFault::MinEfficiencyFraction:
        fault = cli_texts::fractionNeeded("--min-efficiency-fraction");
        break;
    case CriteriaFault::MaxLeakageShare:
        fault = cli_texts::fractionNeeded("--max-leakage-share");
        break;
    // A velocity out of the core's range quotes the range exactly as the user typed it.
    case CriteriaFault::Velocity:
        fault = cli_texts::velocityRangeOutside(options.velocityRange);
        break;
    // The core's order fault is worded with the same text as a range of unknown form.
    case CriteriaFault::VelocityOrder:
        fault = cli_texts::velocityRangeNotKnown(options.velocityRange);
        break;
    }
    // Reached only after one of the fault cases has set the text.
    return std::nullopt;
}

} // namespace flowmar::cli
