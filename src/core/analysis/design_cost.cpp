/*
 * Prices a design over the heading's life, and reads and checks the figures it is priced from.
 * designCost adds the duct's price, which scales with diameter times length, to each fan's price
 * from fanPrice, then adds a year's energy at the given input power, discounted over the years by
 * presentWorthFactor. parseFanCosts turns a CSV table into the per-fan map that fanPrice consults
 * before the single fanCost. checkDesignCosts rejects figures that designCost would accept without
 * complaint, such as a fan with no price, which designCost counts as 0.
 */
#include "core/analysis/design_cost.h"

#include <charconv>
#include <cmath>

namespace flowmar {

// Divides the discount by (1 + rate) once a year and sums the results: for rate 0.08 and 2 years,
// 1/1.08 + 1/1.1664 ≈ 0.926 + 0.857 = 1.783. With zero or negative years the factor stays 0, so
// lifeCost is the capital alone.
double presentWorthFactor(double rate, int years) {
    double factor = 0;
    double discount = 1;
    for (int y = 1; y <= years; ++y) {
        discount /= 1 + rate;
        factor += discount;
    }
    return factor;
}

// A price in fanCosts for that number wins over fanCost, even when fanCost is set.
std::optional<double> fanPrice(const DesignCosts& costs, int fanNumber) {
    if (const auto named = costs.fanCosts.find(fanNumber); named != costs.fanCosts.end()) {
        return named->second;
    }
    return costs.fanCost;
}

DesignCost designCost(const DesignCosts& costs, double diameter, double length,
                      const std::vector<int>& fanNumbers, double inputPowerKw) {
    DesignCost cost;
    // For example, 10 per m per m of diameter, a 0.8 m duct and 500 m of it cost 4,000.
    cost.capital = costs.ductPerMetrePerMetreOfDiameter * diameter * length;
    for (const int number : fanNumbers) {
        // A fan with no price adds 0 here. Each entry of fanNumbers is priced, so a number listed
        // twice is bought twice.
        cost.capital += fanPrice(costs, number).value_or(0);
    }
    // For example, 30 kW for 6,000 h at 0.1 per kWh comes to 18,000 a year.
    cost.energyPerYear = inputPowerKw * costs.hoursPerYear * costs.pricePerKwh;
    cost.lifeCost = cost.capital + cost.energyPerYear * presentWorthFactor(costs.rate, costs.years);
    return cost;
}

namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF line endings and padded cells
// parse. All-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::variant<std::map<int, double>, std::string> parseFanCosts(std::string_view csv) {
    std::map<int, double> prices;
    int line = 0;
    bool header = true;
    // Takes one line per pass. line counts blank lines too, so a message names the line as it
    // stands in the file.
    while (!csv.empty()) {
        const std::size_t end = csv.find('\n');
        const std::string_view row = trimmed(csv.substr(0, end));
        csv = end == std::string_view::npos ? std::string_view() : csv.substr(end + 1);
        ++line;
        if (row.empty()) {
            continue;
        }
        // The first non-blank line must be the header exactly, after trimming. "number, cost" with
        // an inner space fails.
        if (header) {
            header = false;
            if (row != "number,cost") {
                return std::string("The fan costs must start with the line \"number,cost\".");
            }
            continue;
        }
        // Only the first comma splits the row. In "3,100,5" the price field is "100,5", which
        // from_chars stops short of, so the end check rejects it.
        const std::size_t comma = row.find(',');
        const std::string_view first = trimmed(row.substr(0, comma));
        const std::string_view second =
            comma == std::string_view::npos ? std::string_view() : trimmed(row.substr(comma + 1));
        int number = 0;
        double price = 0;
        // from_chars reads with a point as the decimal separator whatever the locale. Requiring
        // each end pointer to reach its field's end rejects trailing text such as "12a".
        const auto [numberEnd, numberError] =
            std::from_chars(first.data(), first.data() + first.size(), number);
        const auto [priceEnd, priceError] =
            std::from_chars(second.data(), second.data() + second.size(), price);
        if (first.empty() || second.empty() || numberError != std::errc() ||
            priceError != std::errc() || numberEnd != first.data() + first.size() ||
            priceEnd != second.data() + second.size() || number < 1 || !(price >= 0) ||
            !std::isfinite(price)) {
            return "Line " + std::to_string(line) +
                   " of the fan costs is not a fan number and a cost from 0: \"" +
                   std::string(row) + "\".";
        }
        // A repeated fan number is an error; the later price does not replace the earlier one.
        if (!prices.emplace(number, price).second) {
            return "Line " + std::to_string(line) + " of the fan costs prices fan " +
                   std::to_string(number) + " a second time.";
        }
    }
    // Text with only blank lines never met the header, so it gets the same fault as a wrong
    // header.
    if (header) {
        return std::string("The fan costs must start with the line \"number,cost\".");
    }
    return prices;
}

std::optional<std::string> checkDesignCosts(const DesignCosts& costs,
                                            const std::vector<int>& fanNumbers) {
    // Also catches NaN, since every comparison with NaN is false.
    const auto bad = [](double x) { return !(x >= 0 && std::isfinite(x)); };
    if (bad(costs.ductPerMetrePerMetreOfDiameter)) {
        return std::string("The duct cost must be a number from 0.");
    }
    if (bad(costs.pricePerKwh) || bad(costs.hoursPerYear)) {
        return std::string("The price of power and the hours a year must be numbers from 0.");
    }
    // 366 days of 24 hours.
    if (costs.hoursPerYear > 8784) {
        return std::string("A year holds at most 8,784 hours.");
    }
    if (costs.years < 0) {
        return std::string("The years of the heading's life must be a whole number from 0.");
    }
    // presentWorthFactor divides by 1 + rate, so the rate must stay above −1.
    if (!(costs.rate > -1 && std::isfinite(costs.rate))) {
        return std::string("The discount rate must be a number above -1 (-100 %).");
    }
    if (costs.fanCost && bad(*costs.fanCost)) {
        return std::string("The cost of a fan must be a number from 0.");
    }
    for (const auto& [number, price] : costs.fanCosts) {
        if (bad(price)) {
            return "The cost of fan " + std::to_string(number) + " must be a number from 0.";
        }
    }
    // Every fan the search may choose needs a price, either its own or fanCost; designCost would
    // otherwise count it as 0.
    for (const int number : fanNumbers) {
        if (!fanPrice(costs, number)) {
            return "Fan " + std::to_string(number) +
                   " has no cost: give one for every fan, or one cost for all.";
        }
    }
    return std::nullopt;
}

} // namespace flowmar
