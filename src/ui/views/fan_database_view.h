// CFanDatabase: the one view of a fan database, in a frame of its own inside the main window: the
// read-only grid of its fans (rebuilt from the core at every change of the database) above a
// status bar of one pane, "Fan Database". Window > Split adds a second pane below the first, a
// grid of the same list that scrolls on its own, so two parts of a long list stand side by side;
// Split again closes it. It prints the first grid as it is shown.
#pragma once

#include "core/model/document_observers.h"

#include <QWidget>

class QLabel;
class QPrinter;
class QSplitter;

namespace flowmar {

class CFanDatabaseDoc;
class GridControl;

class CFanDatabase : public QWidget {
    Q_OBJECT
public:
    explicit CFanDatabase(CFanDatabaseDoc& document, QWidget* parent = nullptr);

    CFanDatabaseDoc& document() const { return m_document; }
    GridControl& grid() const { return *m_grid; }
    // The second pane while the view is split, else null.
    GridControl* secondGrid() const { return m_second; }
    bool isSplit() const { return m_second != nullptr; }
    void toggleSplit();
    QString statusCaption() const;
    QSize sizeHint() const override;

    // Every page of the grid, titled by the database's name. False when the printer failed.
    bool print(QPrinter& printer) const;

signals:
    void refreshed();

private:
    void refill();
    void fill(GridControl& grid);

    CFanDatabaseDoc& m_document;
    QSplitter* m_panes;
    GridControl* m_grid;
    GridControl* m_second = nullptr;
    QLabel* m_caption;
    DocumentObservers::Subscription m_subscription;
};

} // namespace flowmar
