/*
 * Tests the design search form, which turns the texts typed into its boxes into a search request
 * or a fault. readDesignSearchForm either returns a DesignSearchRequest or a PageFault whose
 * control names the box at fault, converting lengths and quantities from the model's display
 * units. The fixture loads the boosters example and the fan database, and typed() fills every box
 * with valid text on top of defaultDesignSearchForm. designSearchGrid lays a search result out as
 * a table with a header row.
 */
#include "core/analysis/design_search_form.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

namespace flowmar {
namespace {

using namespace design_search_form;

// Each Fixture reads its own copies of the model and the database, so a test may change one
// without affecting another.
struct Fixture {
    std::unique_ptr<CFlowmarDoc> doc =
        readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
    std::unique_ptr<CFanDatabaseDoc> db =
        readFanDatabase(std::string(FLOWMAR_EXAMPLES) + "/fan-database.json").document;

    DesignSearchFormTexts typed() const {
        // 15.0 is the required face quantity given to the defaults; fields not overwritten below,
        // such as maxBoosters and top, keep their default text.
        DesignSearchFormTexts t = defaultDesignSearchForm(*doc, 15.0);
        t.diameters = "1.0; 1.2";
        t.fanNumbers = "3 4";
        t.spacing = "500";
        t.ductCost = "120";
        t.fanCost = "40000";
        t.price = "0.12";
        t.hours = "6000";
        t.years = "3";
        t.ratePercent = "8";
        return t;
    }
};

TEST(DesignSearchForm, WhatIsTypedIsWhatTheSearchUses) {
    const Fixture f;
    const auto read = readDesignSearchForm(*f.doc, *f.db, f.typed(), 15.0);
    ASSERT_TRUE(std::holds_alternative<DesignSearchRequest>(read))
        << std::get<PageFault>(read).message;
    const DesignSearchRequest& r = std::get<DesignSearchRequest>(read);
    EXPECT_EQ(r.space.diameters, (std::vector<double>{1.0, 1.2}));
    EXPECT_EQ(r.space.fanNumbers, (std::vector<int>{3, 4}));
    EXPECT_EQ(r.space.maxBoosters, 1);
    EXPECT_EQ(r.space.spacing, 500);
    EXPECT_EQ(r.constraints.requiredFaceQuantity, 15.0);
    EXPECT_EQ(r.costs.ductPerMetrePerMetreOfDiameter, 120);
    EXPECT_EQ(r.costs.fanCost, 40000);
    // The rate is typed as a percentage: "8" becomes 0.08.
    EXPECT_EQ(r.costs.rate, 0.08);
    EXPECT_EQ(r.costs.years, 3);
    EXPECT_EQ(r.top, 5);

    Fixture imperial;
    imperial.doc->unitSystem = kImperial;
    DesignSearchFormTexts inches = imperial.typed();
    inches.diameters = "36 48";
    inches.requiredFaceQuantity = "32";
    // No requirement is passed here, so the face quantity comes from the typed box, and diameters
    // and quantity are converted from inches and cfm to SI with fromShown.
    const auto r2 = std::get<DesignSearchRequest>(
        readDesignSearchForm(*imperial.doc, *imperial.db, inches, std::nullopt));
    EXPECT_DOUBLE_EQ(r2.space.diameters[0], fromShown(Quantity::Diameter, 36, kImperial));
    EXPECT_DOUBLE_EQ(r2.constraints.requiredFaceQuantity,
                     fromShown(Quantity::AirQuantity, 32, kImperial));
}

TEST(DesignSearchForm, AnEntryItCannotTakeNamesItsBox) {
    const struct {
        const char* what;
        // A pointer to member lets one loop put a bad text into any box.
        std::string DesignSearchFormTexts::*field;
        const char* text;
        int box;
    } rows[] = {
        {"a comma is no decimal point", &DesignSearchFormTexts::diameters, "1,2", kDiameters},
        {"no diameter", &DesignSearchFormTexts::diameters, " ", kDiameters},
        {"half a fan", &DesignSearchFormTexts::fanNumbers, "2.5", kFanNumbers},
        {"a fan the database lacks", &DesignSearchFormTexts::fanNumbers, "9", kDiameters},
        {"boosters in words", &DesignSearchFormTexts::maxBoosters, "one", kMaxBoosters},
        {"no duct cost", &DesignSearchFormTexts::ductCost, "", kDuctCost},
        {"a price with a comma", &DesignSearchFormTexts::price, "0,12", kPrice},
        {"no years", &DesignSearchFormTexts::years, "", kYears},
        {"no designs", &DesignSearchFormTexts::top, "0", kTop},
    };
    for (const auto& row : rows) {
        // A fresh fixture per row keeps each row's bad text from carrying into the next.
        const Fixture f;
        DesignSearchFormTexts t = f.typed();
        t.*row.field = row.text;
        const auto read = readDesignSearchForm(*f.doc, *f.db, t, 15.0);
        ASSERT_TRUE(std::holds_alternative<PageFault>(read)) << row.what;
        EXPECT_EQ(std::get<PageFault>(read).control, row.box)
            << row.what << ": " << std::get<PageFault>(read).message;
    }
}

TEST(DesignSearchForm, TheTableListsTheDesignsBestFirst) {
    const Fixture f;
    const auto request =
        std::get<DesignSearchRequest>(readDesignSearchForm(*f.doc, *f.db, f.typed(), 15.0));
    const DesignSearchResult result = designSearch(
        *f.doc, *f.db, request.space, request.constraints, request.costs, 3, nullptr, 2);
    ASSERT_FALSE(result.designs.empty());
    const GridContent grid = designSearchGrid(result, *f.db, f.doc->unitSystem);
    EXPECT_EQ(grid.rowCount(), static_cast<int>(result.designs.size()));
    // Row 0 holds the headers, which carry the model's units; design k sits on row k + 1.
    EXPECT_EQ(grid.valueText(0, 3), "Face (m³/s)");
    EXPECT_NE(grid.valueText(1, 2).find(f.db->fans[result.designs[0].fans[0].number].model),
              std::string::npos);
    // Column 6 holds the life cost as a number, not only as text.
    EXPECT_EQ(grid.number(1, 6), result.designs[0].cost.lifeCost);
}

} // namespace
} // namespace flowmar
