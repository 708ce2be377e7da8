/*
 * The Fan Input view: a FanGridView whose content ignores the first-display flag and whose pages
 * ignore the text metrics, both handed to the core's fan input functions through captureless
 * lambdas that convert to plain function pointers.
 */
#include "ui/views/fan_input_view.h"

#include "core/model/document_templates.h"
#include "core/views/fan_input.h"

namespace flowmar {

CFanInputView::CFanInputView(CFlowmarDoc& document, QWidget* parent)
    : FanGridView(
          document, fan_input::kStatusText,
          [](const CFlowmarDoc& doc, bool) { return fanInputGrid(doc); },
          [](const CFlowmarDoc& doc, const PageRect& page, const TextMetrics&) {
              return fanInputPages(doc, page);
          },
          parent) {}

int CFanInputView::templateId() const {
    return templates::kFanInput;
}

} // namespace flowmar
