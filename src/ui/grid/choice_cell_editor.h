// ChoiceCellEditor: the editor of a drop-down list cell. A person picks a choice from the list, or
// types: the whole typed text picks the choice it names (GridCell::choiceTyped), shown as it is
// typed, and is taken only when the edit ends (Return, Tab, leaving the cell). A text no choice
// matches stays in sight as typed, so that the grid can refuse it by name.
#pragma once

#include "core/views/grid_content.h"

#include <QComboBox>

namespace flowmar {

class ChoiceCellEditor : public QComboBox {
    Q_OBJECT
public:
    ChoiceCellEditor(const QStringList& choices, QWidget* parent = nullptr);

    // Shows the cell's choice, or none for a text that is not in the list; nothing typed yet.
    void showChoice(const QString& text);
    // The typed text no choice matches; empty when there is none (a pick or a matching text).
    QString unmatchedText() const;

signals:
    // A choice picked from the open list, which ends the edit as Return does.
    void picked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showTyped();

    GridCell m_cell; // the choices, with the core's rule for what typing picks
    QString m_shown; // the cell's text when the edit began
    QString m_typed;
    bool m_changingByKey = false;
};

} // namespace flowmar
