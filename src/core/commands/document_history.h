// A document's Undo and Redo: every command that changed what the person gave the document (its
// input) is kept as a copy of the whole document before it and after it. A duct model is a few
// tens of kilobytes, so whole copies are simpler and safer than per-command reversals, and a
// hundred steps stay within a few megabytes.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace flowmar {

class CFanDatabaseDoc;
class CFlowmarDoc;

// A copy of one document of either kind, as it stood at one moment. Shared, never changed.
struct DocumentCopy {
    std::shared_ptr<const CFlowmarDoc> model;
    std::shared_ptr<const CFanDatabaseDoc> database;
};

struct HistoryStep {
    std::string command; // what the menus call it: "Duct Details", "Sort Fans"
    DocumentCopy before;
    DocumentCopy after;
};

class DocumentHistory {
public:
    // The oldest step goes once there are more.
    static constexpr std::size_t kMaxSteps = 100;

    // A command just done: the steps undone before it can no longer be redone.
    void add(HistoryStep step);

    // The step Undo would take back, and the one Redo would do again; nullptr when none.
    const HistoryStep* nextUndo() const;
    const HistoryStep* nextRedo() const;
    // Moves past the step nextUndo (nextRedo) named, once the document has taken its copy.
    void undone();
    void redone();

    std::size_t size() const { return m_steps.size(); }

private:
    std::deque<HistoryStep> m_steps;
    std::size_t m_done = 0; // steps [0, m_done) are done; the rest were undone
};

} // namespace flowmar
