/*
 * Keeps the title ending in " *" while the document is modified, and notifies observers with
 * TitleChanged whenever the title or the flag changes.
 */
#include "core/model/document_state.h"

#include <utility>

namespace flowmar {

void DocumentState::setTitle(std::string title) {
    m_title = std::move(title);
    if (m_modified) {
        m_title += " *";
    }
    m_observers.notify(DocumentEvent::TitleChanged);
}

std::string DocumentState::plainTitle() const {
    std::string title = m_title;
    // Strips the mark only while modified, so a saved title that itself ends in " *" keeps it.
    if (m_modified && title.ends_with(" *")) {
        title.resize(title.size() - 2);
    }
    return title;
}

void DocumentState::setModifiedFlag(bool modified) {
    if (modified == m_modified) {
        return;
    }
    if (modified) {
        m_title += " *";
    } else if (m_title.size() >= 2) {
        m_title.resize(m_title.size() - 2);
    }
    m_modified = modified;
    m_observers.notify(DocumentEvent::TitleChanged);
}

} // namespace flowmar
