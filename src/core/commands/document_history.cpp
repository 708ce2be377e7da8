/*
 * Keeps the history as one deque with a cursor m_done; add drops the redoable tail, while undone
 * and redone only move the cursor.
 */
#include "core/commands/document_history.h"

#include <utility>

namespace flowmar {

void DocumentHistory::add(HistoryStep step) {
    // With 5 steps and m_done 3, steps 3 and 4 go; the new step becomes index 3 and m_done becomes
    // 4.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back(std::move(step));
    if (m_steps.size() > kMaxSteps) {
        m_steps.pop_front();
    }
    m_done = m_steps.size();
}

const HistoryStep* DocumentHistory::nextUndo() const {
    return m_done == 0 ? nullptr : &m_steps[m_done - 1];
}

const HistoryStep* DocumentHistory::nextRedo() const {
    return m_done == m_steps.size() ? nullptr : &m_steps[m_done];
}

void DocumentHistory::undone() {
    if (m_done > 0) {
        --m_done;
    }
}

void DocumentHistory::redone() {
    if (m_done < m_steps.size()) {
        ++m_done;
    }
}

} // namespace flowmar
