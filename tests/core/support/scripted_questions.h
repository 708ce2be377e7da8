// DocumentQuestions answered by the test: one answer to every save question and one path for
// every file dialog, with what was asked and offered kept.
#pragma once

#include "core/commands/open_documents.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowmar::testing {

class ScriptedQuestions : public DocumentQuestions {
public:
    SaveAnswer answer = SaveAnswer::Discard;
    std::optional<std::filesystem::path> savePath;
    std::vector<std::string> asked;
    std::vector<std::string> suggested;

    SaveAnswer askSaveChanges(std::string_view title) override {
        asked.emplace_back(title);
        return answer;
    }
    std::optional<std::filesystem::path> chooseSavePath(std::string_view name,
                                                        std::string_view) override {
        suggested.emplace_back(name);
        return savePath;
    }
};

} // namespace flowmar::testing
