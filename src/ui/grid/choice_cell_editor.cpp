#include "ui/grid/choice_cell_editor.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace flowmar {

ChoiceCellEditor::ChoiceCellEditor(const QStringList& choices, QWidget* parent)
    : QComboBox(parent) {
    setEditable(false);
    addItems(choices);
    m_cell.kind = GridCellKind::DropDownList;
    for (const QString& choice : choices) {
        m_cell.choices.push_back(choice.toStdString());
    }
    // The combo box says "activated" for a key or the wheel too; only a pick from the open list
    // ends the edit.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_changingByKey) {
            m_typed.clear();
            emit picked();
        }
    });
}

void ChoiceCellEditor::showChoice(const QString& text) {
    m_shown = text;
    m_typed.clear();
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    setPlaceholderText(currentIndex() < 0 ? text : QString());
}

QString ChoiceCellEditor::unmatchedText() const {
    if (m_typed.trimmed().isEmpty() || m_cell.choiceTyped(m_typed.toStdString())) {
        return {};
    }
    return m_typed;
}

void ChoiceCellEditor::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typing) {
        m_typed += text;
        showTyped();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        showTyped();
        event->accept();
        return;
    }
    // Arrow keys and the like move through the list; what they choose replaces any typing.
    m_changingByKey = true;
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (currentIndex() != before) {
        m_typed.clear();
        setPlaceholderText(QString());
    }
    m_changingByKey = false;
}

void ChoiceCellEditor::wheelEvent(QWheelEvent* event) {
    m_changingByKey = true;
    QComboBox::wheelEvent(event);
    m_typed.clear();
    m_changingByKey = false;
}

void ChoiceCellEditor::showTyped() {
    if (m_typed.isEmpty()) {
        // Typing taken back to nothing: the cell's own choice again.
        showChoice(m_shown);
        return;
    }
    const std::optional<std::size_t> choice = m_cell.choiceTyped(m_typed.toStdString());
    setCurrentIndex(choice ? int(*choice) : -1);
    // A text no choice matches is shown as typed, in the place of the choice.
    setPlaceholderText(choice ? QString() : m_typed);
}

} // namespace flowmar
