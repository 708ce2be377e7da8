#include "core/commands/recorded_commands.h"

#include "core/commands/command_table.h"
#include "core/commands/execute_command.h"
#include "core/commands/open_documents.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/recovery_tracker.h"
#include "core/input/graph_options.h"
#include "core/model/flowmar_doc.h"

#include <memory>
#include <optional>
#include <utility>

namespace flowmar {

namespace {

DocumentCopy copyOf(const OpenDocument& document) {
    DocumentCopy copy;
    if (document.model) {
        copy.model = std::make_shared<const CFlowmarDoc>(*document.model);
    } else if (document.database) {
        copy.database = std::make_shared<const CFanDatabaseDoc>(*document.database);
    }
    return copy;
}

// The document takes the copy's content but keeps its own title, mark and views.
template <typename Document>
void takeContent(Document& document, const Document& copy) {
    const DocumentState kept = document; // copies of a document never take its views
    document = copy;                     // assignment leaves the views subscribed
    static_cast<DocumentState&>(document) = kept;
}

void restore(OpenDocument& document, const DocumentCopy& copy) {
    if (document.model && copy.model) {
        takeContent(*document.model, *copy.model);
    } else if (document.database && copy.database) {
        takeContent(*document.database, *copy.database);
    }
    markModifiedByInput(document);
    document.state().updateAllViews();
}

// The Graph View's options, which no file holds but Undo still takes back; none for a database.
std::optional<GraphOptions> graphOptionsIn(const OpenDocument& document) {
    return document.model ? std::optional(graphOptionsOf(*document.model)) : std::nullopt;
}

std::string sheetCommand(InputSheet sheet) {
    switch (sheet) {
    case InputSheet::DuctDetails:
        return commandName(commands::kDuctDetails);
    case InputSheet::ShockLosses:
        return commandName(commands::kShockLosses);
    case InputSheet::None:
        break;
    }
    return commandName(commands::kExecute);
}

} // namespace

std::vector<std::uint8_t> documentInput(const OpenDocument& document) {
    if (document.model) {
        return recoveryInput(*document.model);
    }
    return document.database ? recoveryInput(*document.database) : std::vector<std::uint8_t>();
}

void markModifiedByInput(OpenDocument& document) {
    document.state().setModifiedFlag(!document.fileInput ||
                                     *document.fileInput != documentInput(document));
}

CommandRecording::CommandRecording(OpenDocument& document)
    : m_document(document), m_before(copyOf(document)), m_inputBefore(documentInput(document)),
      m_optionsBefore(graphOptionsIn(document)) {}

bool CommandRecording::finish(std::string command) {
    const bool changed =
        documentInput(m_document) != m_inputBefore || graphOptionsIn(m_document) != m_optionsBefore;
    if (changed) {
        m_document.history.add({std::move(command), std::move(m_before), copyOf(m_document)});
    }
    markModifiedByInput(m_document);
    return changed;
}

bool runAsCommand(OpenDocument& document, std::string command,
                  const std::function<void()>& change) {
    CommandRecording recording(document);
    change();
    return recording.finish(std::move(command));
}

ExecuteResult executeAsCommand(OpenDocument& document, UiPort& port) {
    if (!document.model) {
        return {};
    }
    // Only the sheet Execute may open is a step, so a batch of models that all solve copies
    // nothing. Execute itself may still move zone ends onto its segment grid, which the file
    // would then hold too: the mark follows.
    ExecuteResult run = executeAndShowMessages(*document.model, port);
    if (run.sheet != InputSheet::None) {
        CommandRecording recording(document);
        openSheetNamedBy(run, *document.model, port);
        recording.finish(sheetCommand(run.sheet)); // sets the mark too
    } else {
        markModifiedByInput(document);
    }
    return run;
}

bool undoLastCommand(OpenDocument& document) {
    const HistoryStep* step = document.history.nextUndo();
    if (step == nullptr) {
        return false;
    }
    const DocumentCopy before = step->before;
    document.history.undone();
    restore(document, before);
    return true;
}

bool redoNextCommand(OpenDocument& document) {
    const HistoryStep* step = document.history.nextRedo();
    if (step == nullptr) {
        return false;
    }
    const DocumentCopy after = step->after;
    document.history.redone();
    restore(document, after);
    return true;
}

} // namespace flowmar
