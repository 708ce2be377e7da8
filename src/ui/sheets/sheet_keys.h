// A property sheet's keyboard: Ctrl+PgDn and Ctrl+PgUp turn its pages wherever its focus is, as
// Ctrl+Tab and Ctrl+Shift+Tab do (the tab widget's own), also from inside a grid or a box; and a
// sheet opens with the focus in its page, so that what a person types at once is not lost on the
// tab bar.
#pragma once

class QTabWidget;
class QWidget;

namespace flowmar {

void turnPagesWithKeys(QWidget& sheet, QTabWidget& tabs);

// The first widget of the page that Tab stops at, in the order Tab visits them, or none.
QWidget* firstTabStop(QWidget& page);

} // namespace flowmar
