// What a design costs over the life of a heading: the duct and the fans bought once, the power the
// fans draw paid every year and discounted to today. Every figure is the caller's, in its stated
// unit; none is assumed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flowmar {

struct DesignCosts {
    double ductPerMetrePerMetreOfDiameter = 0; // money per m of duct per m of its diameter
    std::optional<double> fanCost;             // money for any fan, unless fanCosts names it
    std::map<int, double> fanCosts;            // money per fan number of the database
    double pricePerKwh = 0;                    // money per kWh
    double hoursPerYear = 0;
    int years = 0;
    double rate = 0; // discount rate a year, 0.08 for 8 %
};

struct DesignCost {
    double capital = 0;       // money
    double energyPerYear = 0; // money a year
    double lifeCost = 0;      // money: capital and every year's energy, discounted
};

// Σ (1 + rate)^−y over the years 1..years: what a yearly payment is worth today.
double presentWorthFactor(double rate, int years);

// The fan's price, or nothing when neither fanCosts nor fanCost gives one.
std::optional<double> fanPrice(const DesignCosts& costs, int fanNumber);

DesignCost designCost(const DesignCosts& costs, double diameter, double length,
                      const std::vector<int>& fanNumbers, double inputPowerKw);

// A table of fan prices: a header line "number,cost", then one fan a line; numbers with a point
// whatever the locale. The prices, or the fault naming its line.
std::variant<std::map<int, double>, std::string> parseFanCosts(std::string_view csv);

// Why the costs cannot price a design: a negative figure, a rate at or below −100 %, no price
// for a fan of the search. Nothing when they can.
std::optional<std::string> checkDesignCosts(const DesignCosts& costs,
                                            const std::vector<int>& fanNumbers);

} // namespace flowmar
