/*
 * Builds the footer's "Page 2 of 5" text from a page and a count.
 */
#include "core/model/print_texts.h"

namespace flowmar::print_texts {

std::string pageOfPages(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

} // namespace flowmar::print_texts
