// The commands that change a document's input, run as steps of its history, and the modified
// mark that follows the input: a document is marked modified exactly when its input differs from
// what its file holds (always, when no file holds it: a new document, a restored recovery copy).
// Undo and Redo put back a whole copy of the document, its results with it, so the views show
// what they showed before the command; Execute is no step of the history.
#pragma once

#include "core/commands/document_history.h"
#include "core/engine/execute_result.h"
#include "core/input/graph_options.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flowmar {

struct OpenDocument;
class UiPort;

// The document's input as bytes that compare equal exactly when two documents hold the same
// input: a model's JSON form (without what Execute derives and finds), a database's ".fdb" bytes.
std::vector<std::uint8_t> documentInput(const OpenDocument& document);

// Marks the document modified when its input differs from its file's, and clears the mark when
// it is the same.
void markModifiedByInput(OpenDocument& document);

// One command as a step: the document is copied when the recording starts, and `finish` keeps
// the step when the command changed the input or the Graph View's options (which no file holds:
// a step, but no change to the mark).
class CommandRecording {
public:
    explicit CommandRecording(OpenDocument& document);
    // Keeps the step under `command` when the command changed anything, and sets the mark either
    // way. Returns whether a step was kept.
    bool finish(std::string command);

private:
    OpenDocument& m_document;
    DocumentCopy m_before;
    std::vector<std::uint8_t> m_inputBefore;
    std::optional<GraphOptions> m_optionsBefore;
};

// Runs `change` on the document as the command of that name.
bool runAsCommand(OpenDocument& document, std::string command, const std::function<void()>& change);

// Execute on a duct model: a sheet it opens on a refused input, and OK'd, is a step named after
// the sheet ("Duct Details", "Shock Losses"). Then the mark follows the input (Execute moves zone
// ends that lie off its segment grid onto it).
ExecuteResult executeAsCommand(OpenDocument& document, UiPort& port);

// Takes back the last step (does the next undone one again): the document takes the copy from
// before (after) it, the mark follows, and every view re-reads it. False when there is none.
bool undoLastCommand(OpenDocument& document);
bool redoNextCommand(OpenDocument& document);

} // namespace flowmar
