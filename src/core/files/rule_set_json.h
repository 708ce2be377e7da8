// Rule-set files: a JSON object whose "ruleSets" list holds named sets of rates, each rate with
// its source. Reading is strict: an unknown key, a rate outside its range or without a source, a
// name given twice, each refuses the whole file with a message that names it. The program's own
// sets are compiled in from resources/rule-sets.json and read by the same reader.
#pragma once

#include "core/model/rule_set.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace flowmar {

// Reads the sets of a rule-set file's text into sets (replaced only when the whole text is
// sound). Returns an empty text on success, else the first fault.
std::string readRuleSets(std::string_view text, std::vector<RuleSet>& sets);

// Reads a rule-set file; the fault names the file.
std::string readRuleSetFile(const std::filesystem::path& path, std::vector<RuleSet>& sets);

// The sets shipped with the program, "custom" first.
const std::vector<RuleSet>& shippedRuleSets();

// The text they are read from.
std::string_view shippedRuleSetsText();

} // namespace flowmar
