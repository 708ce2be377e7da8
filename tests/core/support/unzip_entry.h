// One file of a zip archive read through the unzip program, for tests of the workbooks written:
// an .xlsx is a zip of XML parts.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace flowmar::testing {

// The entry's bytes, or none when unzip cannot give them (no such archive or entry).
inline std::optional<std::string> unzipEntry(const std::filesystem::path& archive,
                                             const std::string& entry) {
    const std::string command = "unzip -p '" + archive.string() + "' '" + entry + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    const int status = pclose(pipe);
    if (status != 0) {
        return std::nullopt;
    }
    return out;
}

} // namespace flowmar::testing

#include <map>
#include <vector>

namespace flowmar::testing {

// A cell of a written sheet as its XML holds it: a number's text as written, or a text.
struct SheetCell {
    bool isNumber = false;
    std::string value;
};

// The cells of sheet n (from 1) of a workbook by their reference ("B2"), the texts looked up in
// the shared strings; none when the sheet cannot be read.
inline std::optional<std::map<std::string, SheetCell>>
workbookSheetCells(const std::filesystem::path& book, int n) {
    const auto sheet = unzipEntry(book, "xl/worksheets/sheet" + std::to_string(n) + ".xml");
    if (!sheet) {
        return std::nullopt;
    }
    std::vector<std::string> strings;
    if (const auto shared = unzipEntry(book, "xl/sharedStrings.xml")) {
        for (std::size_t at = shared->find("<si>"); at != std::string::npos;
             at = shared->find("<si>", at + 1)) {
            const std::size_t open = shared->find('>', shared->find("<t", at)) + 1;
            strings.push_back(shared->substr(open, shared->find("</t>", open) - open));
        }
    }
    std::map<std::string, SheetCell> cells;
    for (std::size_t at = sheet->find("<c r=\""); at != std::string::npos;
         at = sheet->find("<c r=\"", at + 1)) {
        const std::size_t refEnd = sheet->find('"', at + 6);
        const std::string ref = sheet->substr(at + 6, refEnd - at - 6);
        const std::size_t tagEnd = sheet->find('>', at);
        if ((*sheet)[tagEnd - 1] == '/') {
            continue; // a blank cell with a format only
        }
        const std::string tag = sheet->substr(at, tagEnd - at);
        const std::size_t v = sheet->find("<v>", tagEnd);
        const std::string value = sheet->substr(v + 3, sheet->find("</v>", v) - v - 3);
        if (tag.find("t=\"s\"") != std::string::npos) {
            const std::size_t index = std::stoul(value);
            cells[ref] = {false, index < strings.size() ? strings[index] : "?"};
        } else {
            cells[ref] = {true, value};
        }
    }
    return cells;
}

} // namespace flowmar::testing
