/*
 * Builds the fault texts that complete a save-failure message, quoting the input's name or the
 * reader's message.
 */
#include "core/model/output_texts.h"

namespace flowmar::output_texts {

std::string sameFileAsInput(std::string_view input) {
    return "it is \"" + std::string(input) +
           "\", which the same command reads: nothing was written over it";
}

std::string notReadBack(std::string_view readerMessage) {
    return "what was written would not read back, so the previous file is kept: " +
           std::string(readerMessage);
}

std::string cannotWriteStandardOutput(std::string_view reason) {
    std::string text = "Cannot write to standard output: " + std::string(reason);
    // A reason that already ends with a full stop gets no second one.
    if (!text.ends_with('.')) {
        text += '.';
    }
    return text;
}

} // namespace flowmar::output_texts
