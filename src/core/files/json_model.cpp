// Reading is strict: every key must be known and of its type, and every list within the model's
// capacity, so a typo in a hand-edited model is reported instead of silently taking a default.
#include "core/files/json_model.h"

#include "core/fans/duct_fan.h"
#include "core/files/air_requirement_json.h"
#include "core/files/fan_curve_json.h"
#include "core/files/fan_database_json.h"
#include "core/files/json_reader.h"
#include "core/files/model_codes.h"
#include "core/model/design_criteria_check.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace flowmar {

namespace {

using nlohmann::ordered_json;
using Json = nlohmann::json;

// Each listed zone fills the parallel zone arrays at its index. More than kMaxZones entries is an
// error. Zones the text leaves out keep the defaults of the freshly constructed model being
// filled.
void readZones(JsonObjectReader& top, CFlowmarDoc& doc) {
    top.list("zones", kMaxZones, [&](JsonObjectReader& zone, int z) {
        zone.number("start", doc.zoneStart[z]);
        zone.number("end", doc.zoneEnd[z]);
        zone.number("diameter", doc.zoneDiameter[z]);
        zone.number("frictionFactor", doc.zoneFrictionFactor[z]);
        zone.number("leakageResistance100", doc.zoneLeakageResistance100[z]);
    });
}

// Five tables, each capped at kShockLossRows. The writer drops rows with nothing entered, so rows
// come back packed in list order: rows 2 and 5 of a table are written as two entries and read back
// as its first two rows.
void readShockLosses(JsonObjectReader& top, CFlowmarDoc& doc) {
    top.list("smoothElbows", kShockLossRows, [&](JsonObjectReader& row, int r) {
        row.number("distance", doc.smoothElbowDistance[r]);
        row.number("factor", doc.smoothElbowFactor[r]);
        // The JSON keys "ratio" and "angle" map to the two text fields and must stay the same as
        // the keys writeJsonModel uses for smooth elbows.
        row.text("ratio", doc.smoothElbowText1[r]);
        row.text("angle", doc.smoothElbowText2[r]);
    });
    top.list("mitredElbows", kShockLossRows, [&](JsonObjectReader& row, int r) {
        row.number("distance", doc.mitredElbowDistance[r]);
        row.number("factor", doc.mitredElbowFactor[r]);
        row.text("angle", doc.mitredElbowText[r]);
    });
    top.list("dampers", kShockLossRows, [&](JsonObjectReader& row, int r) {
        row.number("distance", doc.damperDistance[r]);
        row.number("factor", doc.damperFactor[r]);
        row.text("degreeClosed", doc.damperText[r]);
    });
    top.list("screens", kShockLossRows,
             [&](JsonObjectReader& row, int r) { row.number("distance", doc.screenDistance[r]); });
    top.list("fixedResistances", kShockLossRows, [&](JsonObjectReader& row, int r) {
        row.number("distance", doc.fixedResistanceDistance[r]);
        row.number("value", doc.fixedResistanceValue[r]);
    });
}

// Each fan is assembled as a DuctFan from its curve keys and its placement keys, then handed to
// storeDuctFan, which spreads it into the model's fan tables at its index.
void readFans(JsonObjectReader& top, CFlowmarDoc& doc) {
    const int count = top.list("fans", kMaxFans, [&](JsonObjectReader& fan, int i) {
        DuctFan entered;
        readFanCurve(fan, entered.curve, i);
        fan.number("distance", entered.distance);
        fan.number("fixedPressure", entered.fixedPressure);
        bool useFixedPressure = false;
        fan.boolean("useFixedPressure", useFixedPressure);
        // A distance at or below 0 is replaced by kFanAtDuctStart, so a fan written without a
        // usable distance still gets a position.
        if (entered.distance <= 0) {
            entered.distance = kFanAtDuctStart;
        }
        // The one JSON boolean sets both the tag and the flag. The writer reports it back from the
        // tag alone.
        entered.fixedPressureTag = entered.fixedPressureFlag = useFixedPressure ? 1 : 0;
        // hasCurve is not a key; it is derived from whether the first point holds a pressure, so
        // it follows the points read.
        entered.hasCurve = entered.curve.points[1].pressure != 0 ? 1 : 0;
        storeDuctFan(doc, i, entered);
    });
    // The fan count is the number of entries the list took, not a separate key, so it always
    // matches the fans just stored.
    doc.fanCount = count;
}

// The engineer's design criteria travel with the model, in SI (m³/s, m/s) whatever its units.
void readDesignCriteria(JsonObjectReader& top, CFlowmarDoc& doc) {
    // Each criterion is optional: a missing key leaves it unset, and the writer leaves unset ones
    // out in turn.
    top.object("designCriteria", [&](JsonObjectReader& object) {
        DesignCriteria& criteria = doc.designCriteria;
        object.optionalNumber("requiredFaceQuantity", criteria.requiredFaceQuantity);
        object.optionalNumber("minEfficiencyFraction", criteria.minEfficiencyFraction);
        object.optionalNumber("maxLeakageShare", criteria.maxLeakageShare);
        object.optionalNumber("velocityMin", criteria.velocityMin);
        object.optionalNumber("velocityMax", criteria.velocityMax);
        // Ranges are checked only once every key has read with its right type, so a type error is
        // reported rather than a range fault built on a value that was never read.
        if (!object.ok()) {
            return;
        }
        switch (criteriaFault(criteria)) {
        case CriteriaFault::None:
            break;
        case CriteriaFault::RequiredFaceQuantity:
            object.fail("The key \"requiredFaceQuantity\" in \"designCriteria\" must be above 0.");
            break;
        case CriteriaFault::MinEfficiencyFraction:
            object.fail(
                "The key \"minEfficiencyFraction\" in \"designCriteria\" must lie from 0 to 1.");
            break;
        case CriteriaFault::MaxLeakageShare:
            object.fail("The key \"maxLeakageShare\" in \"designCriteria\" must lie from 0 to 1.");
            break;
        case CriteriaFault::Velocity:
            object.fail("The velocities in \"designCriteria\" must lie from 0 to 1,000,000 m/s.");
            break;
        case CriteriaFault::VelocityOrder:
            object.fail("In \"designCriteria\", \"velocityMin\" must not exceed \"velocityMax\".");
            break;
        }
    });
}

// Only criteria that are set are written. writeJsonModel calls this only when at least one is set,
// so an empty object is never written.
ordered_json designCriteriaJson(const DesignCriteria& criteria) {
    ordered_json j = ordered_json::object();
    const auto put = [&](const char* key, const std::optional<double>& value) {
        if (value) {
            j[key] = *value;
        }
    };
    put("requiredFaceQuantity", criteria.requiredFaceQuantity);
    put("minEfficiencyFraction", criteria.minEfficiencyFraction);
    put("maxLeakageShare", criteria.maxLeakageShare);
    put("velocityMin", criteria.velocityMin);
    put("velocityMax", criteria.velocityMax);
    return j;
}

// Scalars and texts come first, then tables, fans, criteria and the air requirement. The range and
// code checks run after all keys, each only while no fault is held, so a hand-edited model reports
// the first problem rather than a later one caused by it.
void readModel(JsonObjectReader& top, CFlowmarDoc& doc) {
    top.integer("unitSystem", doc.unitSystem);
    top.integer("ductType", doc.ductType);
    top.number("ductLength", doc.ductLength);
    top.number("ductDiameter", doc.ductDiameter);
    top.number("frictionFactor", doc.frictionFactor);
    top.number("airDensity", doc.airDensity);
    top.integer("leakageResistance100", doc.leakageResistance100);
    top.integer("leakagePathCount", doc.leakagePathCount);
    top.integer("executionMode", doc.executionMode);
    top.integer("iterationLimit", doc.iterationLimit);
    top.integer("solutionMode", doc.solutionMode);
    top.number("fixedQuantity", doc.fixedQuantity);
    top.integer("fixedQuantityLocation", doc.fixedQuantityLocation);
    top.integer("zonesOff", doc.zonesOff);
    top.integer("autoTransitionOff", doc.autoTransitionOff);
    top.number("entryShockFactor", doc.entryShockFactor);
    top.number("exitShockFactor", doc.exitShockFactor);
    top.integer("entryTypeIndex", doc.entryTypeIndex);
    top.integer("exitTypeIndex", doc.exitTypeIndex);
    top.text("notepadText", doc.notepadText);
    top.integer("plotZeroPressure", doc.plotZeroPressure);
    top.integer("diameterPresetIndex", doc.diameterPresetIndex);
    top.integer("frictionFactorPresetIndex", doc.frictionFactorPresetIndex);
    top.texts("diameterPresets", doc.diameterPresets);
    top.texts("ductTypeNames", doc.ductTypeNames);
    top.texts("frictionFactorPresets", doc.frictionFactorPresets);
    readZones(top, doc);
    readShockLosses(top, doc);
    readFans(top, doc);
    readDesignCriteria(top, doc);
    readAirRequirement(top, doc.airRequirement);
    // The leakage path count decides how many segments Execute builds; keep it in range here so
    // a hand-edited model cannot ask for more than the model holds.
    if (top.ok() && (doc.leakagePathCount < 0 || doc.leakagePathCount > kMaxLeakagePaths)) {
        top.fail("The key \"leakagePathCount\" must lie between 0 and 99.");
    }
    // refusedCode names the key and the reason for the first code it refuses; the check is skipped
    // once an earlier fault is held so that fault stays the one reported.
    if (const CodeFault code = refusedCode(doc); top.ok() && !code.empty()) {
        top.fail("The key \"" + std::string(code.key) + "\" is refused: " + code.fault + ".");
    }
    // Only the upper bound is tested here, against limits::kMaxIterationLimit; the message
    // includes the value that was read.
    if (top.ok() && doc.iterationLimit > limits::kMaxIterationLimit) {
        top.fail("The key \"iterationLimit\" is refused: " +
                 messages::iterationLimitTooHigh(doc.iterationLimit) + ".");
    }
}

// A zone row counts as empty only when all five of its values are exactly 0.
bool zoneRowIsEmpty(const CFlowmarDoc& doc, int z) {
    return doc.zoneStart[z] == 0 && doc.zoneEnd[z] == 0 && doc.zoneDiameter[z] == 0 &&
           doc.zoneFrictionFactor[z] == 0 && doc.zoneLeakageResistance100[z] == 0;
}

ordered_json zonesJson(const CFlowmarDoc& doc) {
    // Only trailing empty zones are trimmed; empty rows in between are kept so zone numbers keep
    // their positions. With zones 1 and 3 set, rows 1 to 3 are written and row 2 goes out as
    // zeros.
    int last = kMaxZones;
    while (last > 0 && zoneRowIsEmpty(doc, last)) {
        --last;
    }
    ordered_json zones = ordered_json::array();
    for (int z = 1; z <= last; ++z) {
        zones.push_back({{"start", doc.zoneStart[z]},
                         {"end", doc.zoneEnd[z]},
                         {"diameter", doc.zoneDiameter[z]},
                         {"frictionFactor", doc.zoneFrictionFactor[z]},
                         {"leakageResistance100", doc.zoneLeakageResistance100[z]}});
    }
    return zones;
}

// Rows with anything entered, in table order.
template <typename Entered, typename Make>
ordered_json shockRowsJson(Entered entered, Make make) {
    ordered_json rows = ordered_json::array();
    for (int r = 1; r <= kShockLossRows; ++r) {
        if (entered(r)) {
            rows.push_back(make(r));
        }
    }
    return rows;
}

ordered_json fansJson(const CFlowmarDoc& doc) {
    ordered_json fans = ordered_json::array();
    // Clamped so an out-of-range fanCount cannot index past the fan tables; a negative count
    // writes an empty list.
    const int count = std::clamp(doc.fanCount, 0, kMaxFans);
    for (int i = 1; i <= count; ++i) {
        const DuctFan fan = ductFanOf(doc, i);
        ordered_json entry = fanCurveJson(fan.curve);
        entry["distance"] = fan.distance;
        entry["fixedPressure"] = fan.fixedPressure;
        entry["useFixedPressure"] = fan.fixedPressureTag == 1;
        // The points come last, as the longest part of a fan.
        ordered_json points = std::move(entry["points"]);
        entry.erase("points");
        entry["points"] = std::move(points);
        fans.push_back(std::move(entry));
    }
    return fans;
}

} // namespace

// A text with the fan database's list key is refused as a database before any model key is read.
// Otherwise the model is read into a fresh document that replaces `doc` only on success.
std::string readJsonModel(std::string_view text, CFlowmarDoc& doc) {
    return readJsonDocument(text, "model", [&](JsonObjectReader& top) {
        // A fan database's list is the one key that names the kind: said as such, not as a key
        // the model does not know.
        if (top.has(kFanDatabaseListKey)) {
            top.fail(messages::documentOfOtherKind(messages::kFanDatabaseKind,
                                                   messages::kDuctModelKind));
            return;
        }
        // A fresh model supplies the construction default for every key left out, and a failed
        // read never touches `doc`.
        CFlowmarDoc read;
        readModel(top, read);
        if (top.ok()) {
            // The views stay subscribed to the document that is being filled.
            static_cast<DocumentState&>(read) = static_cast<const DocumentState&>(doc);
            // The move brings in the model read together with the state copied from `doc` just
            // above.
            doc = std::move(read);
        }
    });
}

// Keys go out in the same order readModel reads them. ordered_json keeps insertion order, so the
// same model always gives the same text, which keeps diffs small.
std::string writeJsonModel(const CFlowmarDoc& doc) {
    ordered_json j;
    j["unitSystem"] = doc.unitSystem;
    j["ductType"] = doc.ductType;
    j["ductLength"] = doc.ductLength;
    j["ductDiameter"] = doc.ductDiameter;
    j["frictionFactor"] = doc.frictionFactor;
    j["airDensity"] = doc.airDensity;
    j["leakageResistance100"] = doc.leakageResistance100;
    j["leakagePathCount"] = doc.leakagePathCount;
    j["executionMode"] = doc.executionMode;
    j["iterationLimit"] = doc.iterationLimit;
    j["solutionMode"] = doc.solutionMode;
    j["fixedQuantity"] = doc.fixedQuantity;
    j["fixedQuantityLocation"] = doc.fixedQuantityLocation;
    j["zonesOff"] = doc.zonesOff;
    j["autoTransitionOff"] = doc.autoTransitionOff;
    j["entryShockFactor"] = doc.entryShockFactor;
    j["exitShockFactor"] = doc.exitShockFactor;
    j["entryTypeIndex"] = doc.entryTypeIndex;
    j["exitTypeIndex"] = doc.exitTypeIndex;
    j["notepadText"] = doc.notepadText;
    j["plotZeroPressure"] = doc.plotZeroPressure;
    j["diameterPresetIndex"] = doc.diameterPresetIndex;
    j["frictionFactorPresetIndex"] = doc.frictionFactorPresetIndex;
    j["diameterPresets"] = doc.diameterPresets;
    j["ductTypeNames"] = doc.ductTypeNames;
    j["frictionFactorPresets"] = doc.frictionFactorPresets;
    // Trailing empty zones are trimmed; see zonesJson.
    j["zones"] = zonesJson(doc);
    // A smooth elbow row is written when any number is nonzero or either text is non-empty. The
    // keys match the ones readShockLosses reads.
    j["smoothElbows"] = shockRowsJson(
        [&](int r) {
            return doc.smoothElbowDistance[r] != 0 || doc.smoothElbowFactor[r] != 0 ||
                   !doc.smoothElbowText1[r].empty() || !doc.smoothElbowText2[r].empty();
        },
        [&](int r) {
            return ordered_json{{"distance", doc.smoothElbowDistance[r]},
                                {"factor", doc.smoothElbowFactor[r]},
                                {"ratio", doc.smoothElbowText1[r]},
                                {"angle", doc.smoothElbowText2[r]}};
        });
    j["mitredElbows"] = shockRowsJson(
        [&](int r) {
            return doc.mitredElbowDistance[r] != 0 || doc.mitredElbowFactor[r] != 0 ||
                   !doc.mitredElbowText[r].empty();
        },
        [&](int r) {
            return ordered_json{{"distance", doc.mitredElbowDistance[r]},
                                {"factor", doc.mitredElbowFactor[r]},
                                {"angle", doc.mitredElbowText[r]}};
        });
    j["dampers"] = shockRowsJson(
        [&](int r) {
            return doc.damperDistance[r] != 0 || doc.damperFactor[r] != 0 ||
                   !doc.damperText[r].empty();
        },
        [&](int r) {
            return ordered_json{{"distance", doc.damperDistance[r]},
                                {"factor", doc.damperFactor[r]},
                                {"degreeClosed", doc.damperText[r]}};
        });
    // A screen has only a distance, so a row counts as entered only when that distance is nonzero.
    j["screens"] = shockRowsJson([&](int r) { return doc.screenDistance[r] != 0; },
                                 [&](int r) {
                                     return ordered_json{{"distance", doc.screenDistance[r]}};
                                 });
    j["fixedResistances"] = shockRowsJson(
        [&](int r) {
            return doc.fixedResistanceDistance[r] != 0 || doc.fixedResistanceValue[r] != 0;
        },
        [&](int r) {
            return ordered_json{{"distance", doc.fixedResistanceDistance[r]},
                                {"value", doc.fixedResistanceValue[r]}};
        });
    // Fans are written up to fanCount, held within 0..kMaxFans, each with its points last.
    j["fans"] = fansJson(doc);
    // Left out when none is set, so a model without criteria reads as it always has.
    if (doc.designCriteria.anySet()) {
        j["designCriteria"] = designCriteriaJson(doc.designCriteria);
    }
    // Left out when nothing is set, like the design criteria; readAirRequirement reads it back
    // when present.
    if (doc.airRequirement.anySet()) {
        j["airRequirement"] = airRequirementJson(doc.airRequirement);
    }
    // A text that is not UTF-8 (none should be) is written with replacement characters.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace flowmar
