// The keys a property sheet answers wherever its focus is: Ctrl+PgDn and Ctrl+PgUp turn its pages
// as Ctrl+Tab and Ctrl+Shift+Tab do (the tab widget's own), also from inside a grid or a box.
#pragma once

class QTabWidget;
class QWidget;

namespace flowmar {

void turnPagesWithKeys(QWidget& sheet, QTabWidget& tabs);

} // namespace flowmar
