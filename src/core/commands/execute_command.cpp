/*
 * Runs the engine's Execute under a wait cursor and shows each message it returns as a warning. It
 * then opens the input sheet the result names, at the page it names, so the input can be corrected
 * there. The result is returned unchanged.
 */
#include "core/commands/execute_command.h"

#include "core/commands/document_commands.h"
#include "core/engine/execute.h"
#include "core/model/flowmar_doc.h"
#include "core/ui_port.h"

namespace flowmar {

ExecuteResult Execute(CFlowmarDoc& doc, UiPort& port) {
    ExecuteResult run = executeAndShowMessages(doc, port);
    openSheetNamedBy(run, doc, port);
    return run;
}

ExecuteResult executeAndShowMessages(CFlowmarDoc& doc, UiPort& port) {
    ExecuteResult run;
    {
        WaitCursor wait(port);
        run = Execute(doc);
    }
    for (const std::string& message : run.messages) {
        port.showMessage(message, MessageIcon::Warning);
    }
    return run;
}

void openSheetNamedBy(const ExecuteResult& run, CFlowmarDoc& doc, UiPort& port) {
    switch (run.sheet) {
    case InputSheet::DuctDetails:
        runDuctDetailsAtPage(doc, port, run.sheetPage);
        break;
    case InputSheet::ShockLosses:
        runShockLossesAtPage(doc, port, run.sheetPage);
        // Runs whether the sheet was confirmed or cancelled, because the sheet's result is not
        // checked.
        assembleShockLossesAfterSheet(doc);
        break;
    case InputSheet::None:
        break;
    }
}

} // namespace flowmar
