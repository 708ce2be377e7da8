// The command line's texts: flowmar-cli's help, each command's description and those of its
// options (flowmar-cli COMMAND --help), and the faults of a wrong call or of an output a command
// cannot give. Every text that the command line alone prints is defined here once; code and tests
// refer to it by name. The messages it shares with the desktop program (Execute's, the files')
// are the core's, in core/model/messages.h. After what every call shares, each command has a
// group of its own in the order of the help: a new command adds its synopsis lines and its
// paragraph to kCommandLineHelp and its group at the end.
#pragma once

#include <string>
#include <string_view>

namespace flowmar::cli_texts {

// flowmar-cli --help, printed also after an unknown command; a command's synopsis lines in it are
// the usage printed after a wrong call of that command, each followed by kSeeHelp.
inline constexpr std::string_view kCommandLineHelp = R"(Usage:
  flowmar-cli run [--units si|imperial] [--json [--pretty]] [--csv FILE] [--xlsx FILE]
                  [--jobs N] [CHECKS] MODEL...
  flowmar-cli run --report fans [--units si|imperial] [--jobs N] MODEL...
  flowmar-cli graph [--width W] [--height H] [--units si|imperial] [--velocity]
                    [--no-OPTION...] MODEL -o FILE.svg
  flowmar-cli graph --fan-results-chart N [--units si|imperial] MODEL -o FILE.svg
  flowmar-cli graph --fan-curve N [--kind pq|wq|pwq] [--page] [--units si|imperial]
                    MODEL -o FILE.svg
  flowmar-cli convert IN OUT
  flowmar-cli new [--imperial] [--force] OUT
  flowmar-cli study --vary NAME=FROM:TO:STEPS [--vary2 NAME=FROM:TO:STEPS] [--require-face Q]
                    [--json [--pretty]] [--csv FILE] [--svg FILE] [--xlsx FILE] MODEL
  flowmar-cli require [--rules FILE] [--json] MODEL
  flowmar-cli compare [--json [--pretty]] [--xlsx FILE] A B
  flowmar-cli calibrate [--fit friction,leakage] [--survey-units si|imperial] [--json [--pretty]]
                        [-o FITTED.dct|.json] [--svg PLOT.svg] MODEL SURVEY.csv
  flowmar-cli leakage --percent P --at-quantity Q --at-pressure p
  flowmar-cli leakage --joint-spacing S --joint-resistance R
  flowmar-cli leakage --coefficient C --diameter D
  flowmar-cli leakage --resistance-100 R --diameter D
  flowmar-cli COMMAND --help
  flowmar-cli --help
  flowmar-cli --version

run      Opens each model (.dct or .json) as the program's Open does: reads it, then runs
         Execute. Execute's messages go to standard error; a sheet that Execute would open is
         reported there too. Standard output gets the Summary of Input Data and the Summary of
         Results of each model, in the model's units.
           --units si|imperial   show the reports in these units instead (display only)
           --json                print one JSON object per model instead of the reports
           --pretty              with --json: indent each object over several lines
           --csv FILE            write the segment table of the (single) model as CSV
           --xlsx FILE           write a workbook: a sheet of summaries with a row per model
                                 and a sheet of segments per model
           --report fans         after the summaries, the text of the Fan Input and the Fan
                                 Results reports
           --jobs N              run N models at once (default: one per core); each model's
                                 output and messages still come whole, in the order named
         After the reports (or as "checks" in each JSON object) come the design checks: what
         an experienced engineer would flag in the solved duct. CHECKS set their criteria, over
         those of a JSON model's "designCriteria":
           --require-face Q      warn when the face quantity is below Q m³/s
           --min-efficiency-fraction F, --max-leakage-share S   fractions from 0 to 1
           --velocity-range MIN:MAX   warn when the mean velocity lies outside (m/s)
           --strict              exit status 4 when a check warns and nothing worse happened
graph    Opens the model as run does and writes its Graph View (flow and pressures along the
         duct with the duct's schematic) as an SVG picture stretched onto W x H pixels
         (default 1200 x 900), in the model's units or those of --units.
           --velocity            plot the velocity instead of the quantity
           --no-zero-line, --no-total-pressure, --no-static-pressure, --no-schematic,
           --no-fans, --no-shock-losses, --no-arrows
                                 leave that part of the graph out
           --fan-results-chart N the Fan Results chart of fan N (from 1) instead: its curve
                                 and operating point; exit status 1 when fan N did not run on
                                 its curve or the model has no fan-mode results
         With --fan-curve N it writes instead the Fan Curve View's chart of fan N (from 1): the
         fan's curve at the duct's air density, its input power and its operating point.
           --kind pq|wq|pwq      Pressure-Quantity (default), Power-Quantity or both
           --page                the whole printed page (a landscape A4 sheet) instead
         A fan without an operating point, or a model without fan-mode results, gives exit
         status 1 and no file.
convert  Converts a duct model between .dct and .json, or a fan database between .fdb and
         .json, by the extensions of IN and OUT.
new      Writes a new, empty model (SI unless --imperial) to OUT (.dct or .json). A file
         that exists already is left as it is unless --force is given.
study    Opens the model as run does, then runs Execute on a copy of it for every value of an
         input from FROM to TO (STEPS values, both ends included; values in SI) and prints a
         table of the face and fan-end quantity, the booster pressure and the lowest and highest
         static pressure of each step. NAME is ductLength, ductDiameter, frictionFactor,
         leakageResistance100, airDensity, fixedQuantity, fanDistance:N or fanFixedPressure:N.
           --vary2 NAME=...      a second input: every value of --vary for each of its values
           --require-face Q      find where the face quantity crosses Q m³/s
           --json                print one JSON object with every step instead of the table
           --csv FILE            write the steps as CSV;  --svg FILE  write the chart as SVG
           --xlsx FILE           write the steps (and crossings) as a workbook
         Exit status 0 when every step ran to results, 1 when some step stopped, 2 for a range
         or model that makes no study.
require  Opens the model as run does and prints the air its heading needs from the inputs of
         its "airRequirement": each criterion (diesel, people, velocity, gas, blast fumes) with
         its quantity and formula, the one that governs (the required face quantity), the
         re-entry time after a blast at the solved face quantity, and where each rate comes
         from.
           --rules FILE          add the rule sets of FILE to the shipped ones
           --json                print one JSON object instead
         Exit status 2 for a model without requirement inputs.
uncertainty
         Opens the model as run does, then runs Execute on --samples copies of it (default 1000)
         with its least known inputs drawn by Latin hypercube from --seed, and prints the face and
         fan-end quantities' mean, standard deviation and 5th, 50th and 95th percentiles, the
         probability of meeting the required face quantity, and each input's swing alone.
           --spread NAME=P%      leakage (log-normal), friction, density, length (normal; P the
                                 coefficient of variation) or fan-pressure (± P, two standard
                                 deviations, one draw per fan); repeat for several
           --require-face Q      the required face quantity (m³/s)
           --jobs N              samples at once (default one per core)
           --json                print one JSON object instead
           --xlsx FILE           write the summary, every sample and the sensitivity as a
                                 workbook
         Exit status 1 when some sample stopped.
compare  Opens the models A and B as run does and prints every input in which they differ
         (its name, its key as study names it, its value in A and in B), then their results
         side by side: face and fan-end quantity, each fan's quantity, pressure, efficiency and
         input power, the total input power, with the difference and its percentage; then the
         design checks of each. Fans are paired by number. Values are in the units of A.
           --json                print one JSON object {inputs, results, checks} instead
           --xlsx FILE           also write the comparison as a workbook
         Exit status 0 when both ran to results, else as run for the worse of the two.
calibrate
         Opens the model as run does and fits its friction factor and leakage resistance per
         100 m (of the duct, or of each zone with a station in it) to a survey: static pressure
         and quantity measured at stations along the installed duct. The fit is robust least
         squares over Execute itself; the model file is not changed. Prints each fitted value
         with its standard error and 95 % interval, the measured and solved values at every
         station, the root-mean-square misfit, the number of Executes and any warning.
         SURVEY.csv has a header line: distance (m from the fan end), static_pressure (Pa)
         and/or quantity (m³/s), optionally pressure_accuracy and quantity_accuracy (defaults
         10 Pa and 2 % of the reading); numbers with a point for decimals.
           --fit friction,leakage  the values to fit (default both)
           --survey-units imperial the survey in ft, in.w.g. and kcfm
           --json                print one JSON object instead
           -o FITTED             write the model with the fitted values (.dct or .json); the
                                 leakage resistance rounded to the whole number a model holds
           --svg PLOT            write the Graph View of the fitted model with the measured
                                 stations drawn over it
         Exit status 1 when the fit cannot be made (the reason on standard error), 2 for a
         wrong call or a model or survey that cannot be used.
leakage  Converts a manufacturer's figures to the leakage resistance per 100 m (Ns²/m⁸) a
         model takes, or to a friction factor (Ns²/m⁴), and says what the conversion assumes:
           --percent P --at-quantity Q --at-pressure p
                                 P % of Q m³/s leaks per 100 m at p Pa
           --joint-spacing S --joint-resistance R
                                 a joint every S m, each a leakage path of R Ns²/m⁸
           --coefficient C --diameter D
                                 C m³/s leak per m² of wall at 1 Pa (flow exponent 0.5),
                                 D m the duct's diameter
           --resistance-100 R --diameter D
                                 the friction factor of a round duct whose resistance is R
                                 Ns²/m⁸ per 100 m
--version
         Prints the program's version.

Exit status (run and graph): 0 results complete (converged, or fixed quantity); 3 the iteration
limit was reached; 1 Execute stopped on a check; 2 a file could not be read or written, or the
call is wrong; 4 (run --strict only) a design check warned. With several models the most
serious outcome wins (2, then 1, then 3, then 4).
)";
// Printed on its own line after a command's usage lines. The help it points to is kCommandLineHelp
// in full.
inline constexpr std::string_view kSeeHelp = "See flowmar-cli --help.";
// "flowmar-cli 1.01c": what --version prints.
std::string commandLineVersion();

// Any command's call: the help flag, the faults that its parse finds and the options and inputs
// that several commands share.
inline constexpr std::string_view kCommandHelpFlag = "Print this command's help and exit";
// These parse faults quote what the user typed, e.g. Unknown option "--jbos".
std::string unknownCommand(std::string_view command);      // Unknown command "<command>".
std::string unknownOption(std::string_view option);        // Unknown option "<option>".
std::string unexpectedArgument(std::string_view argument); // Unexpected argument "<argument>".
std::string optionNeedsValue(std::string_view option);     // <option> needs a value.
std::string unitsNotKnown(std::string_view value);         // --units takes "si" or "imperial", ...
// The help of --units. Its two words are the same two that unitsNotKnown names.
inline constexpr std::string_view kCliUnits = "Show the reports in si or imperial units";
// The help of --json, registered by more than one command; calibrate uses it for its own --json.
inline constexpr std::string_view kCliJson = "Print one JSON object per model instead";
// Goes with kPrettyNeedsJson, the refusal given when --pretty comes without --json.
inline constexpr std::string_view kCliPretty = "With --json: indent each object";
inline constexpr std::string_view kStandardInput = "standard input";
// The help of --xlsx. The option writes a file only, and kWorkbookNotToStandardOutput is the
// refusal when standard output is named instead.
inline constexpr std::string_view kCliXlsx = "Write the results as a workbook (.xlsx)";
inline constexpr std::string_view kWorkbookNotToStandardOutput =
    "--xlsx writes a file: standard output takes no workbook.";
// An output of the command line that would land on a model, a fan database or an input of the
// same call: nothing is written.
std::string outputIsAnInput(std::string_view option, std::string_view file);
// Both output refusals put the option before the quoted file, so the user sees which option was at
// fault.
std::string outputIsAModelFile(std::string_view option, std::string_view file);

// run.
inline constexpr std::string_view kCliRun =
    "Opens each model (.dct or .json; - reads one JSON model from standard input) as the "
    "program's Open does, runs Execute and prints its reports.";
// "the one model" matches kCsvNeedsOneModel: --csv needs exactly one model named.
inline constexpr std::string_view kCliCsv = "Write the segment table of the one model as CSV";
// fans is the only value; reportNotKnown quotes any other value.
inline constexpr std::string_view kCliReport = "fans: add the Fan Input and Fan Results reports";
// States that the output does not depend on N, so changing how run schedules its models has to
// keep each model's output whole and in the order named.
inline constexpr std::string_view kCliJobs =
    "Models run at once (default: one per core); the output is the same for any number";
// "-" stands for standard input. kOneModelFromStandardInput refuses naming it more than once.
inline constexpr std::string_view kCliModels = "Duct models (.dct or .json), - for standard input";
// Refused when no model is named at all.
inline constexpr std::string_view kRunNeedsModel = "run needs at least one model.";
inline constexpr std::string_view kPrettyNeedsJson = "--pretty goes with --json.";
// Refused when --csv is given with more than one model.
inline constexpr std::string_view kCsvNeedsOneModel =
    "--csv writes the table of one model; name exactly one.";
// Standard input holds only one model, so "-" can be named once.
inline constexpr std::string_view kOneModelFromStandardInput =
    "Standard input holds one model: name - once.";
// --csv needs a real file, because standard output already carries the reports.
inline constexpr std::string_view kCsvNotToStandardOutput =
    "--csv needs a file: standard output carries the reports.";
// "--jobs takes a whole number from 1 to <most>, not "<value>"."
std::string jobsOutOfRange(std::string_view value, int most);
std::string reportNotKnown(std::string_view value); // --report takes "fans", not "<value>".
// --report prints text, so it cannot be combined with --json.
inline constexpr std::string_view kReportIsText =
    "--report prints text; it does not go with --json.";
// "== <file> ==": the line before each model's reports when run reports several.
std::string modelHeading(std::string_view file);
// run --csv of a model whose Execute stopped.
inline constexpr std::string_view kCsvHeaderOnly =
    "The CSV file holds only its header: Execute stopped before there were results.";
// run's design checks: the options of their criteria and of --strict, and the faults of a value.
inline constexpr std::string_view kCliRequireFace = "check the face quantity against Q m³/s";
// The defaults 0.7 and 0.5 are written into these help texts as words. They are not read from the
// core, so a change of default there needs them changed here as well.
inline constexpr std::string_view kCliMinEfficiencyFraction =
    "note a fan below this fraction of its best efficiency (default 0.7)";
inline constexpr std::string_view kCliMaxLeakageShare =
    "warn when leakage takes more of the fan-end quantity (default 0.5)";
// Either bound of MIN:MAX may be left out, as criteriaOf takes it.
inline constexpr std::string_view kCliVelocityRange =
    "warn when the duct's mean velocity lies outside MIN:MAX m/s";
// Status 4 here and in kCommandLineHelp is the design-warning status. It is given only when
// nothing more serious happened.
inline constexpr std::string_view kCliStrict =
    "exit status 4 when a design check warns and nothing more serious happened";
// Given by criteriaOf for the core's required-face fault. The wording refuses zero as well as a
// negative quantity.
inline constexpr std::string_view kRequireFaceNotPositive =
    "--require-face takes a quantity above 0.";
std::string fractionNeeded(std::string_view option); // <option> takes a fraction from 0 to 1.
// --velocity-range takes MIN:MAX in m/s (either may be left out), not "<value>".
std::string velocityRangeNotKnown(std::string_view value);
// --velocity-range takes velocities from 0 to 1,000,000 m/s, not "<value>".
std::string velocityRangeOutside(std::string_view value);

// graph.
inline constexpr std::string_view kCliGraph =
    "Opens the model as run does and writes its Graph View, a fan's Fan Results chart or a "
    "fan's Fan Curve View chart as SVG.";
// The help of MODEL for graph, naming both file kinds it opens.
inline constexpr std::string_view kCliModel = "The duct model (.dct or .json)";
// Both width and height state 1 to 20000 as fixed text. pixelsOutOfRange takes its largest value
// from the caller, so the two have to agree where it is called.
inline constexpr std::string_view kCliWidth = "Picture width in pixels (1 to 20000)";
inline constexpr std::string_view kCliHeight = "Picture height in pixels (1 to 20000)";
// The help of --velocity, which swaps the plotted quantity for the velocity.
inline constexpr std::string_view kCliVelocity = "Plot the velocity instead of the quantity";
// One help text is shared by every --no- option of graph.
inline constexpr std::string_view kCliLeaveOut = "Leave that part of the graph out";
inline constexpr std::string_view kCliFanResultsChart = "The Fan Results chart of fan N instead";
inline constexpr std::string_view kCliFanCurve = "The Fan Curve View chart of fan N instead";
inline constexpr std::string_view kCliKind = "With --fan-curve: pq, wq or pwq";
// --kind and --page only take effect with --fan-curve; kFanCurveOnlyOptions is the refusal
// otherwise.
inline constexpr std::string_view kCliPage = "With --fan-curve: the whole printed page";
// Unlike --csv and --xlsx, graph's SVG may go to standard output through "-".
inline constexpr std::string_view kCliSvgFile = "The SVG file to write, - for standard output";
std::string pixelsOutOfRange(std::string_view option, std::string_view value, int largest);
// graph draws a single model, so a second one is refused with this text.
inline constexpr std::string_view kGraphTakesOneModel = "graph takes one model.";
// Refused when graph is called without a model.
inline constexpr std::string_view kGraphNeedsModel = "graph needs a model.";
// Refused when graph is called without -o.
inline constexpr std::string_view kGraphNeedsOutput = "graph needs -o FILE.svg.";
// The picture's output is refused when it would land on the model file.
inline constexpr std::string_view kGraphOverModel =
    "graph would write the picture over the model itself.";
// graph --fan-results-chart: the fault of a call and of a model that has no such chart.
std::string fanNumberNotKnown(std::string_view value); // --fan-results-chart takes a fan number...
// The same refusal as noFanModeResults below, but without the file's name or the reasons.
inline constexpr std::string_view kNoFanModeResults =
    "The model has no fan-mode results: the Fan Results have no chart to draw.";
std::string fanNotOnCurve(int fanNumber); // "Fan N did not run on its curve: it has no chart."
// graph --fan-curve: the faults of a call and of a model that has no fan curve to chart.
std::string fanCurveNumberNeeded(std::string_view value); // --fan-curve takes a fan number ...
std::string curveKindNotKnown(std::string_view value);    // --kind takes "pq", "wq" or "pwq", ...
// The refusal when --kind or --page comes without --fan-curve.
inline constexpr std::string_view kFanCurveOnlyOptions = "--kind and --page go with --fan-curve.";
std::string notWithFanCurve(std::string_view option); // <option> does not go with --fan-curve.
std::string noFanModeResults(std::string_view file);  // "<file>" has no fan-mode results ...
std::string noSuchFan(int fanNumber, int fanCount);   // The model has no fan 4: its fans are ...
std::string fanWithoutOperatingPoint(int fanNumber);  // Fan 2 has no operating point ...

// convert.
inline constexpr std::string_view kCliConvert =
    "Converts a duct model between .dct and .json, or a fan database between .fdb and .json, by "
    "the extensions of IN and OUT.";
// The help of convert's IN; its extension decides which kind of file it is read as.
inline constexpr std::string_view kCliConvertIn = "The file to read";
// The help of convert's OUT; its extension decides the kind written, which must be the same kind
// as IN.
inline constexpr std::string_view kCliConvertOut = "The file to write";
// convert needs both names, IN and OUT.
inline constexpr std::string_view kConvertNeedsInAndOut = "convert needs IN and OUT.";
// convert of a .dct into a .fdb or the other way round.
std::string convertBetweenKinds(std::string_view in, std::string_view out);
// convert from JSON to .dct: the binary layout has no place for the design criteria.
inline constexpr std::string_view kCriteriaNotInDct =
    "Note: the model's \"designCriteria\" are not kept: a .dct file has no "
    "place for them.";
// The same for the air requirement.
inline constexpr std::string_view kRequirementNotInDct =
    "Note: the model's \"airRequirement\" is not kept: a .dct file has no place for it.";

// new.
inline constexpr std::string_view kCliNew = "Writes a new, empty model to OUT (.dct or .json).";
// The help of new's --imperial. Without it the new model is SI.
inline constexpr std::string_view kCliImperial = "With the Imperial defaults instead of SI";
inline constexpr std::string_view kCliNewOut = "The model file to write";
// new refuses a call that names no output file.
inline constexpr std::string_view kNewNeedsOut = "new needs OUT.";
// Without --force, an existing OUT is refused with newWouldReplace and left as it is.
inline constexpr std::string_view kCliNewForce = "Write over OUT if it exists";
// new onto a name that something already holds, without --force.
std::string newWouldReplace(std::string_view file);

// study.
inline constexpr std::string_view kCliStudy =
    "Runs Execute on copies of the model over a range of one input (or two) and prints every "
    "step's results.";
// The form of --vary's value is NAME=FROM:TO:STEPS, as kStudyNeedsVary spells out.
inline constexpr std::string_view kCliVary = "the input and its range";
inline constexpr std::string_view kCliVary2 = "a second input and its range";
// The help of study's --require-face. Unlike run's kCliRequireFace, it names the quantity and not
// a check.
inline constexpr std::string_view kCliStudyRequireFace = "the required face quantity (m³/s)";
inline constexpr std::string_view kCliStudyCsv = "write the steps as CSV";
inline constexpr std::string_view kCliStudySvg = "write the chart as SVG";
// Help texts for SVG outputs of the face quantity's histogram and the inputs' tornado chart.
inline constexpr std::string_view kCliHistogramSvg =
    "write the histogram of the face quantity as SVG";
inline constexpr std::string_view kCliTornadoSvg = "write the tornado chart of the inputs as SVG";
// Also the help of calibrate's MODEL, so changing it changes both commands' help.
inline constexpr std::string_view kCliStudyModel = "the model (.dct or .json)";
// Refused when study is called without a model.
inline constexpr std::string_view kStudyNeedsModel = "study needs a model.";
// Refused when study is called without --vary.
inline constexpr std::string_view kStudyNeedsVary = "study needs --vary NAME=FROM:TO:STEPS.";

// require.
inline constexpr std::string_view kCliRequire =
    "Prints the air the model's heading needs: each criterion, the one that governs and where "
    "each rate comes from.";
// The rule sets of the file are added to the shipped ones, not used instead of them.
inline constexpr std::string_view kCliRules = "add the rule sets of this file to the shipped ones";
// The help of require's --json. There is no --pretty to go with it.
inline constexpr std::string_view kCliRequireJson = "print one JSON object instead";
// Refused when require is called without a model.
inline constexpr std::string_view kRequireNeedsModel = "require needs a model.";

// uncertainty.
inline constexpr std::string_view kCliDesign =
    "Searches duct diameters and fans from a fan database for the design that delivers the "
    "required face quantity with no design check failing at the lowest cost over the heading's "
    "life.";
// The texts of the design command's options. The defaults they state (all fans, 0 boosters, 50 m,
// 5 designs) are fixed words.
inline constexpr std::string_view kCliDesignFans = "the fan database the fans are chosen from";
inline constexpr std::string_view kCliDesignFanNumbers =
    "the fans of the database to choose from (default: all)";
inline constexpr std::string_view kCliDesignDiameters = "the duct diameters to try, in m";
inline constexpr std::string_view kCliDesignMaxBoosters =
    "the most boosters behind the main fan (default 0)";
inline constexpr std::string_view kCliDesignSpacing =
    "the grid of booster positions, in m from the fan end (default 50)";
// A flexible duct's limit depends on the direction: above zero when forcing, above minus the
// collapse pressure when exhausting.
inline constexpr std::string_view kCliDesignFlexible =
    "a flexible duct: static pressure above zero along a forcing duct, above minus the "
    "collapse pressure along an exhausting one";
inline constexpr std::string_view kCliDesignCollapsePressure =
    "the suction an exhausting flexible duct stands, in Pa";
// The cost is per m of length per m of diameter, so it scales with both.
inline constexpr std::string_view kCliDesignDuctCost =
    "the duct's cost per m of length per m of diameter";
inline constexpr std::string_view kCliDesignFanCost = "the cost of any fan";
// The CSV has the header number,cost, one row per fan number.
inline constexpr std::string_view kCliDesignFanCosts =
    "each fan's cost: a CSV with the header number,cost";
inline constexpr std::string_view kCliDesignPrice = "the price of power per kWh";
inline constexpr std::string_view kCliDesignHours = "the hours the fans run a year";
inline constexpr std::string_view kCliDesignYears = "the years of the heading's life";
// The rate is a fraction, not a percent: 0.08 stands for 8 %.
inline constexpr std::string_view kCliDesignRate = "the discount rate a year (0.08 for 8 %)";
inline constexpr std::string_view kCliDesignTop =
    "how many of the best designs to list (default 5)";
// The best design is written as a model, never over MODEL or the database.
inline constexpr std::string_view kCliDesignOutput =
    "write the best design as a model (never over MODEL or the database)";
inline constexpr std::string_view kDesignNeedsModel = "design needs a model.";
// Either --fan-cost or --fan-costs is enough; the refusal comes when neither is given.
inline constexpr std::string_view kDesignNeedsFanCost =
    "design needs the fans' costs: --fan-cost C or --fan-costs FILE.csv.";
// A --top of 0 or less is refused.
inline constexpr std::string_view kDesignTopBelowOne = "--top must be 1 or more.";
inline constexpr std::string_view kCliUncertainty =
    "Runs Execute on many copies of the model with leakage, friction, fan pressure, density and "
    "length drawn from their spreads, and prints how sure the face quantity is.";
// Five names are taken. Four are read as a coefficient of variation; fan-pressure is a ± tolerance
// read as two standard deviations.
inline constexpr std::string_view kCliSpread =
    "an input and its spread in percent: leakage, friction, density or length (coefficient of "
    "variation), fan-pressure (± tolerance, two standard deviations)";
inline constexpr std::string_view kCliSamples = "how many samples (default 1000)";
inline constexpr std::string_view kCliSeed = "the seed of the draws (default 1)";
// States that the numbers do not change with the number of jobs, which the sampling has to keep
// true.
inline constexpr std::string_view kCliSampleJobs =
    "samples run at once (default: one per core); the numbers are the same for any number";
// Refused when uncertainty is called without a model.
inline constexpr std::string_view kUncertaintyNeedsModel = "uncertainty needs a model.";

// compare.
inline constexpr std::string_view kCliCompare =
    "Prints the inputs in which two models differ and their results side by side.";
// A is named first: its units are the ones the comparison is shown in.
inline constexpr std::string_view kCliCompareA = "the first model (.dct or .json), A";
inline constexpr std::string_view kCliCompareB = "the second model, B";
// Refused unless both A and B are named.
inline constexpr std::string_view kCompareNeedsTwoModels = "compare needs two models, A and B.";
// calibrate.
inline constexpr std::string_view kCliCalibrate =
    "Fits the model's friction factor and leakage resistance to a survey of the installed duct "
    "and says how sure the fit is.";
// Its two words match the default "friction,leakage" that calibrate's --fit starts with.
inline constexpr std::string_view kCliFit = "the values to fit: friction, leakage or both";
// The help of --survey-units. calibrate takes only "si" or "imperial" here.
inline constexpr std::string_view kCliSurveyUnits = "the survey's units: si or imperial";
inline constexpr std::string_view kCliFitted = "write the model with the fitted values";
inline constexpr std::string_view kCliCalibrateSvg =
    "write the fitted model's graph with the measured stations as SVG";
// The help of calibrate's positional SURVEY.
inline constexpr std::string_view kCliSurvey = "the survey (.csv)";
// Refused when MODEL or SURVEY is empty after the parse.
inline constexpr std::string_view kCalibrateNeedsModelAndSurvey =
    "calibrate needs a model and a survey.";
// After -o: the whole number the leakage resistance was written as.
std::string leakageWrittenAs(int leakage);

// leakage.
inline constexpr std::string_view kCliLeakage =
    "Converts a manufacturer's leakage or resistance figures to the leakage resistance per 100 m "
    "or the friction factor a model takes.";
// The help of leakage's --percent, read together with --at-quantity and --at-pressure.
inline constexpr std::string_view kCliPercent = "the percentage leaked per 100 m";
inline constexpr std::string_view kCliAtQuantity = "the test quantity (m³/s)";
inline constexpr std::string_view kCliAtPressure = "the test pressure (Pa)";
// The help of --joint-spacing, read together with --joint-resistance.
inline constexpr std::string_view kCliJointSpacing = "the distance between joints (m)";
inline constexpr std::string_view kCliJointResistance = "the resistance of one joint (Ns²/m⁸)";
// The help of --coefficient, read together with --diameter.
inline constexpr std::string_view kCliCoefficient =
    "the leakage coefficient (m³/s per m² of wall at 1 Pa)";
inline constexpr std::string_view kCliDiameter = "the duct's diameter (m)";
// The help of --resistance-100. With --diameter it gives a friction factor, not a leakage
// resistance.
inline constexpr std::string_view kCliResistance100 =
    "the duct's resistance per 100 m (Ns²/m⁸), for its friction factor";
// The four sets it lists are the four leakage synopsis lines of kCommandLineHelp, so a new set
// goes into both.
inline constexpr std::string_view kLeakageNeedsOneSet =
    "leakage needs one set of figures: --percent with --at-quantity and --at-pressure, "
    "--joint-spacing with --joint-resistance, --coefficient with --diameter, or "
    "--resistance-100 with --diameter.";
// "Leakage resistance: 4000 Ns²/m⁸ per 100 m" or "Friction factor: 0.00154 Ns²/m⁴".
std::string leakageResult(double resistance100);
// Formatted with six decimals through formatNonzero, where leakageResult rounds to whole numbers.
std::string frictionResult(double frictionFactor);

} // namespace flowmar::cli_texts
