/*
 * Gives a property sheet two keyboard helpers: turnPagesWithKeys puts one Ctrl+PgDn and one
 * Ctrl+PgUp shortcut on the sheet, each stepping the tab widget's current index with wrap-around,
 * and firstTabStop walks the focus chain from a page and stops once it leaves the page.
 */
#include "ui/sheets/sheet_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace flowmar {

void turnPagesWithKeys(QWidget& sheet, QTabWidget& tabs) {
    for (const auto& [key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), &sheet);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &tabs, [&tabs, step = step] {
            const int pages = tabs.count();
            // With three pages, Ctrl+PgUp on page 0 gives (0 - 1 + 3) % 3 = 2; adding pages keeps
            // the left side of % from going negative.
            if (pages > 1) {
                // Through the tab widget, so a page that refuses to be left stays in front.
                tabs.setCurrentIndex((tabs.currentIndex() + step + pages) % pages);
            }
        });
    }
}

QWidget* firstTabStop(QWidget& page) {
    for (QWidget* w = page.nextInFocusChain(); w != nullptr && w != &page;
         w = w->nextInFocusChain()) {
        // Past the page's last descendant the chain has left its subtree, so nothing further can
        // belong to it.
        if (!page.isAncestorOf(w)) {
            break;
        }
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            w->focusProxy() == nullptr) {
            return w;
        }
    }
    return nullptr;
}

} // namespace flowmar
