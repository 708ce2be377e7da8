/*
 * Converts a manufacturer's figures into the value a model takes. Every figure is an optional
 * option, and conversionOf picks the one conversion whose complete set was given with nothing else
 * beside it. A call matching no set is refused. A conversion that fails prints its own text and
 * exits with kExitUsage; one that succeeds prints the value and its assumption.
 */
#include "cli/leakage_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "core/input/manufacturer_figures.h"

#include <optional>
#include <ostream>
#include <variant>

namespace flowmar::cli {

namespace {

// Each figure stays empty unless its option is given, so given can count which ones the call
// supplied.
struct Figures {
    std::optional<double> percent;
    std::optional<double> atQuantity;
    std::optional<double> atPressure;
    std::optional<double> jointSpacing;
    std::optional<double> jointResistance;
    std::optional<double> coefficient;
    std::optional<double> diameter;
    std::optional<double> resistance100;

    // Counts the figures given: for example, --percent, --at-quantity and --at-pressure give 3.
    int given() const {
        int count = 0;
        for (const auto* figure : {&percent, &atQuantity, &atPressure, &jointSpacing,
                                   &jointResistance, &coefficient, &diameter, &resistance100}) {
            count += figure->has_value() ? 1 : 0;
        }
        return count;
    }
};

// The conversion the figures ask for: exactly one complete set, nothing else given.
std::optional<FigureConversion> conversionOf(const Figures& f) {
    // The given() test refuses extra figures: --percent, --at-quantity, --at-pressure and
    // --diameter give 4 and match no set. --diameter belongs to two sets, which are told apart by
    // --coefficient or --resistance-100.
    if (f.percent && f.atQuantity && f.atPressure && f.given() == 3) {
        return leakageFromPercent(*f.percent, *f.atQuantity, *f.atPressure);
    }
    if (f.jointSpacing && f.jointResistance && f.given() == 2) {
        return leakageFromJoints(*f.jointSpacing, *f.jointResistance);
    }
    if (f.coefficient && f.diameter && f.given() == 2) {
        return leakageFromCoefficient(*f.coefficient, *f.diameter);
    }
    if (f.resistance100 && f.diameter && f.given() == 2) {
        return frictionFromResistance(*f.resistance100, *f.diameter);
    }
    // Reached for an incomplete set, for figures mixed from several sets, and for a call with no
    // figures.
    return std::nullopt;
}

} // namespace

int leakageCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io) {
    Figures f;
    Call call(command);
    CLI::App& app = call.app();
    app.add_option("--percent", f.percent, std::string(cli_texts::kCliPercent))->type_name("P");
    app.add_option("--at-quantity", f.atQuantity, std::string(cli_texts::kCliAtQuantity))
        ->type_name("Q");
    app.add_option("--at-pressure", f.atPressure, std::string(cli_texts::kCliAtPressure))
        ->type_name("p");
    app.add_option("--joint-spacing", f.jointSpacing, std::string(cli_texts::kCliJointSpacing))
        ->type_name("S");
    app.add_option("--joint-resistance", f.jointResistance,
                   std::string(cli_texts::kCliJointResistance))
        ->type_name("R");
    app.add_option("--coefficient", f.coefficient, std::string(cli_texts::kCliCoefficient))
        ->type_name("C");
    app.add_option("--diameter", f.diameter, std::string(cli_texts::kCliDiameter))->type_name("D");
    app.add_option("--resistance-100", f.resistance100, std::string(cli_texts::kCliResistance100))
        ->type_name("R");
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    const std::optional<FigureConversion> conversion = conversionOf(f);
    if (!conversion) {
        return call.refuse(io.err, cli_texts::kLeakageNeedsOneSet);
    }
    // A conversion can return an error text instead of a value. That text is printed as it stands,
    // without the refusal call used for a wrong set of figures.
    if (const auto* fault = std::get_if<std::string>(&*conversion)) {
        io.err << *fault << '\n';
        return kExitUsage;
    }
    const ConvertedFigure& converted = std::get<ConvertedFigure>(*conversion);
    // Only the friction conversion uses --resistance-100, so its presence chooses the friction
    // wording over the leakage wording.
    io.out << (f.resistance100 ? cli_texts::frictionResult(converted.value)
                               : cli_texts::leakageResult(converted.value))
           << '\n'
           << converted.assumption << '\n';
    return kExitOk;
}

} // namespace flowmar::cli
