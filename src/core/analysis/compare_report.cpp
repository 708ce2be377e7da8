/*
 * Renders a ModelComparison three ways: a plain-text report of padded tables, a Workbook of three
 * sheets with the differing values highlighted, and a JSON object written through JsonStream. The
 * value formatters compareNumberText, compareValueText and comparePercentText turn single values
 * into text, and the text report is built from them. The workbook and the JSON keep numbers as
 * numbers and leave absent values empty or null. Findings reach the text through findingsText and
 * the JSON through writeFindingsJson, so a comparison lists them as a single run does. No state is
 * kept between calls.
 */
#include "core/analysis/compare_report.h"

#include "core/analysis/design_check_report.h"
#include "core/model/compare_texts.h"
#include "core/model/number_text.h"
#include "core/model/utf8.h"
#include "core/views/json_stream.h"

#include <algorithm>
#include <vector>

namespace flowmar {

namespace texts = compare_texts;

namespace {

// Code points, not bytes: "m³/s" takes four columns.
std::size_t columns(std::string_view text) {
    // One is counted for each call of utf8::next, which moves i on, so "m³/s" (five bytes, since ³
    // takes two) counts four.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        utf8::next(text, i);
    }
    return count;
}

// Rows of cells as columns padded to their widest cell, each line indented by two.
std::string table(const std::vector<std::vector<std::string>>& rows) {
    // widths grows to the longest row, and new columns start at 0, so rows of unequal length are
    // padded only in the columns they have.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], columns(row[c]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        // With the space put before each cell, the first cell starts after two spaces. Each later
        // cell's own leading space adds to the padding, so columns stand at least two spaces
        // apart.
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += ' ' + row[c];
            if (c + 1 < row.size()) {
                // widths[c] is the maximum over all rows, so it is never below columns(row[c]) and
                // the subtraction cannot wrap. For example, width 5 and cell "ab" give 4 spaces,
                // then the next cell's own space. The last cell gets no padding, so lines carry no
                // trailing spaces.
                line.append(widths[c] - columns(row[c]) + 1, ' ');
            }
        }
        text += line + '\n';
    }
    return text;
}

std::string withUnitText(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " (" + unit + ")";
}

std::string checksText(std::string_view heading, const std::vector<DesignFinding>& findings) {
    std::string text(heading);
    if (findings.empty()) {
        // With no findings, the heading and kNothingToReport share one line.
        return text + " " + std::string(texts::kNothingToReport) + "\n";
    }
    text += '\n';
    // The same lines a run prints, under the heading of the model.
    const std::string lines = findingsText(findings);
    // The first line of findingsText is dropped and the model's heading stands in its place. If
    // the text has no newline, find gives npos, npos + 1 wraps to 0, and the whole text is kept.
    text += lines.substr(lines.find('\n') + 1);
    return text;
}

// A double becomes a JSON number and a string a JSON string; any other alternative of the variant
// becomes null.
void writeValue(JsonStream& j, const CompareValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        j.value(*number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        j.value(std::string_view(*text));
    } else {
        j.null();
    }
}

} // namespace

std::string compareNumberText(const std::optional<double>& value) {
    // Six significant digits, so 12.3456789 reads 12.3457; an empty optional reads kNone.
    return value ? formatDouble("%.6g", *value) : std::string(texts::kNone);
}

std::string compareValueText(const CompareValue& value) {
    if (const auto* number = std::get_if<double>(&value)) {
        // A double converts to an engaged optional, so this always takes the number branch of
        // compareNumberText.
        return compareNumberText(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::string(texts::kNone);
}

std::string comparePercentText(const std::optional<double>& percent) {
    // Always a sign and two decimals: 12.5 gives "+12.50 %", and -3 gives "-3.00 %".
    return percent ? formatDouble("%+.2f %%", *percent) : std::string(texts::kNone);
}

std::string comparisonText(const ModelComparison& comparison, std::string_view fileA,
                           std::string_view fileB) {
    std::string text = std::string(texts::kA) + ": " + std::string(fileA) + "\n" +
                       std::string(texts::kB) + ": " + std::string(fileB) + "\n" +
                       std::string(texts::kInUnitsOfA) + "\n\n";
    // The inputs table appears only when some input differs; otherwise one line says none does.
    if (comparison.inputs.empty()) {
        text += std::string(texts::kNoInputDiffers) + "\n";
    } else {
        text += std::string(texts::kInputsThatDiffer) + "\n";
        std::vector<std::vector<std::string>> rows{
            {std::string(texts::kInput), std::string(texts::kKey), std::string(texts::kA),
             std::string(texts::kB)}};
        for (const InputDifference& input : comparison.inputs) {
            rows.push_back({withUnitText(input.name, input.unit), input.key,
                            compareValueText(input.a), compareValueText(input.b)});
        }
        text += table(rows);
    }
    text += "\n" + std::string(texts::kResults) + "\n";
    // The results table is always written, even with no results, when it is only the header row.
    std::vector<std::vector<std::string>> rows{
        {std::string(texts::kResult), std::string(texts::kA), std::string(texts::kB),
         std::string(texts::kDifference), std::string(texts::kPercent)}};
    for (const ResultComparison& result : comparison.results) {
        rows.push_back({withUnitText(result.name, result.unit), compareNumberText(result.a),
                        compareNumberText(result.b), compareNumberText(result.difference),
                        comparePercentText(result.percent)});
    }
    text += table(rows);
    // Fans only in A are listed before fans only in B, one line each, straight after the results
    // table.
    for (const auto& [fans, side] : {std::pair{&comparison.fansOnlyInA, texts::kA},
                                     std::pair{&comparison.fansOnlyInB, texts::kB}}) {
        for (const int fan : *fans) {
            text += texts::fanOnlyIn(fan, side) + "\n";
        }
    }
    // The blank line separates the checks from the results. B's heading follows A's block
    // directly, because checksText ends every block with a newline.
    text += "\n" + checksText(texts::kDesignChecksOfA, comparison.checksA);
    text += checksText(texts::kDesignChecksOfB, comparison.checksB);
    return text;
}

Workbook comparisonWorkbook(const ModelComparison& comparison, std::string_view fileA,
                            std::string_view fileB) {
    // A value that is neither number nor text leaves the cell's value at its default, so the cell
    // stays empty.
    const auto cell = [](const CompareValue& value, bool differs) {
        WorkbookCell c;
        if (const auto* number = std::get_if<double>(&value)) {
            c.value = *number;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            c.value = *text;
        }
        c.highlighted = differs;
        return c;
    };
    const auto number = [](const std::optional<double>& value, bool differs = false) {
        WorkbookCell c;
        if (value) {
            c.value = *value;
        }
        c.highlighted = differs;
        return c;
    };
    // The headings name the files, so a sheet copied elsewhere still says which column is which.
    const std::string a = std::string(texts::kA) + ": " + std::string(fileA);
    const std::string b = std::string(texts::kB) + ": " + std::string(fileB);
    Workbook book;
    WorkbookSheet inputs{std::string(texts::kInputsSheet),
                         {{texts::kInput, texts::kKey, texts::kUnit, a, b}}};
    for (const InputDifference& input : comparison.inputs) {
        // Every row here is an input that differs, so both its cells are always shaded.
        inputs.rows.push_back(
            {input.name, input.key, input.unit, cell(input.a, true), cell(input.b, true)});
    }
    WorkbookSheet results{
        std::string(texts::kResultsSheet),
        {{texts::kResult, texts::kUnit, a, b, texts::kDifference, texts::kPercent}}};
    for (const ResultComparison& result : comparison.results) {
        // Optionals compare equal only when both are empty or both hold the same double. One
        // missing side therefore shades the row, and so does any tiny numeric difference. The
        // difference and percent cells are shaded with their row.
        const bool differs = result.a != result.b;
        results.rows.push_back({result.name, result.unit, number(result.a, differs),
                                number(result.b, differs), number(result.difference, differs),
                                number(result.percent, differs)});
    }
    WorkbookSheet checks{std::string(texts::kChecksSheet),
                         {{texts::kModel, texts::kSeverity, texts::kFinding, texts::kDetails}}};
    for (const auto& [findings, side] :
         {std::pair{&comparison.checksA, texts::kA}, std::pair{&comparison.checksB, texts::kB}}) {
        for (const DesignFinding& f : *findings) {
            checks.rows.push_back({side, severityName(f.severity), f.title, f.text});
        }
    }
    // The sheets appear in this order: inputs, results, design checks.
    book.sheets = {std::move(inputs), std::move(results), std::move(checks)};
    return book;
}

std::string comparisonJson(const ModelComparison& comparison, int indent) {
    std::string out;
    {
        JsonStream j(out, indent);
        j.beginObject();
        j.key("inputs").beginArray();
        for (const InputDifference& input : comparison.inputs) {
            j.beginObject();
            j.key("name").value(std::string_view(input.name));
            j.key("key").value(std::string_view(input.key));
            j.key("unit").value(std::string_view(input.unit));
            j.key("a");
            writeValue(j, input.a);
            j.key("b");
            writeValue(j, input.b);
            j.endObject();
        }
        j.endArray();
        j.key("results").beginArray();
        for (const ResultComparison& result : comparison.results) {
            j.beginObject();
            j.key("name").value(std::string_view(result.name));
            j.key("unit").value(std::string_view(result.unit));
            j.key("a").value(result.a);
            j.key("b").value(result.b);
            j.key("difference").value(result.difference);
            j.key("percent").value(result.percent);
            j.endObject();
        }
        j.endArray();
        // Each model's findings go under "checks" as keys "a" and "b", written by the same writer
        // a single run uses.
        j.key("checks").beginObject();
        j.key("a");
        writeFindingsJson(j, comparison.checksA);
        j.key("b");
        writeFindingsJson(j, comparison.checksB);
        j.endObject();
        j.endObject();
    }
    return out;
}

} // namespace flowmar
