/*
 * Reads and writes fan databases as JSON text. readJsonFanDatabase refuses a text that looks like
 * a duct model. It then reads the unit flag and the fan list into locals and copies them into the
 * database only when every check has passed, so a failed read leaves the database as it was.
 * writeJsonFanDatabase writes fans 1..fanCount in the shape the reader takes back.
 */
#include "core/files/fan_database_json.h"

#include "core/fans/fan_database_doc.h"
#include "core/files/fan_curve_json.h"
#include "core/files/json_model.h"
#include "core/files/json_reader.h"
#include "core/files/model_codes.h"
#include "core/model/messages.h"

#include <algorithm>

namespace flowmar {

std::string readJsonFanDatabase(std::string_view text, CFanDatabaseDoc& db) {
    return readJsonDocument(text, "fan database", [&](JsonObjectReader& top) {
        // A model is said to be one, not reported by the first of its keys a database lacks.
        if (!top.has(kFanDatabaseListKey) &&
            std::ranges::any_of(kDuctModelKeys, [&top](const char* key) { return top.has(key); })) {
            top.fail(messages::documentOfOtherKind(messages::kDuctModelKind,
                                                   messages::kFanDatabaseKind));
            return;
        }
        int unitSystem = 1;
        // Sized one past the capacity, like the database's own table, which the writer reads from
        // index 1.
        std::array<FanCurve, kMaxDatabaseFans + 1> fans{};
        top.integer("unitSystem", unitSystem);
        const int count =
            top.list(kFanDatabaseListKey, kMaxDatabaseFans,
                     [&](JsonObjectReader& fan, int i) { readFanCurve(fan, fans[i], i); });
        // Checked only while no earlier fault is held, so the message names the first problem
        // found.
        if (const std::string fault = refusedUnitSystem(unitSystem); top.ok() && !fault.empty()) {
            top.fail("The key \"unitSystem\" is refused: " + fault + ".");
        }
        if (top.ok()) {
            db.unitSystem = unitSystem;
            db.fans = fans;
            db.fanCount = count;
            // A database just read has no edit under way, so the last edited fan and the edit flag
            // restart at 0.
            db.lastEditedFan = 0;
            db.editInProgress = 0;
        }
    });
}

std::string writeJsonFanDatabase(const CFanDatabaseDoc& db) {
    nlohmann::ordered_json fans = nlohmann::ordered_json::array();
    const int count = std::clamp(db.fanCount, 0, kMaxDatabaseFans);
    for (int i = 1; i <= count; ++i) {
        fans.push_back(fanCurveJson(db.fans[i]));
    }
    const nlohmann::ordered_json j = {{"unitSystem", db.unitSystem}, {kFanDatabaseListKey, fans}};
    // Text that is not valid UTF-8 is written with replacement characters instead of making the
    // dump throw.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace flowmar
