/*
 * Runs the duct details dialog: a tab widget of four property pages built over the parts of one
 * sheet state, with OK and Cancel. On each tab switch the sheet decides whether the current page
 * may be left; a refusal puts that page back in front and shows its fault. OK reads the zones grid
 * into the sheet before the sheet checks everything, and the dialog stays open on a fault. m_shown
 * makes each page's opened() run only the first time that page comes to the front.
 */
#include "ui/sheets/duct_prop_sheet.h"

#include "core/ui_port.h"
#include "ui/core_text.h"
#include "ui/sheets/general_page.h"
#include "ui/sheets/leakage_page.h"
#include "ui/sheets/property_page_zones.h"
#include "ui/sheets/resistance_page.h"
#include "ui/sheets/sheet_keys.h"

#include <QDialogButtonBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace flowmar {

using namespace duct_details;

CDuctPropSheet::CDuctPropSheet(const DuctDetailsValues& values, UiPort& port, QWidget* parent)
    : QDialog(parent), m_sheet(values), m_port(port), m_tabs(new QTabWidget),
      m_resistance(new CResistancePage(m_sheet.resistance())),
      m_leakage(new CLeakagePage(m_sheet.leakage(), port)),
      m_zones(new CPropertyPageZones(m_sheet.zones(), values.unitSystem)),
      m_general(new CGeneralPage(m_sheet.general())), m_pages{m_resistance, m_leakage, m_zones,
                                                              m_general} {
    setWindowTitle(coreText(DuctDetailsSheet::caption()));
    for (int i = 0; i < kPageCount; ++i) {
        m_tabs->addTab(m_pages[std::size_t(i)], coreText(kTabs[std::size_t(i)]));
    }
    // The starting tab is chosen before currentChanged is connected, so tabChosen does not run for
    // it, and its page is opened here by hand.
    m_tabs->setCurrentIndex(m_sheet.currentPage());
    m_pages[std::size_t(m_sheet.currentPage())]->opened();
    m_shown[std::size_t(m_sheet.currentPage())] = true;
    connect(m_tabs, &QTabWidget::currentChanged, this, &CDuctPropSheet::tabChosen);
    turnPagesWithKeys(*this, *m_tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    // A person who types at once types into the page's first box, not into the tab bar.
    if (QWidget* first = firstTabStop(*m_pages[std::size_t(m_sheet.currentPage())])) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* CDuctPropSheet::control(int id) const {
    // The first page that knows the id answers; the result is null when no page does.
    for (SheetPage* page : m_pages) {
        if (QWidget* widget = page->control(id)) {
            return widget;
        }
    }
    return nullptr;
}

void CDuctPropSheet::tabChosen(int index) {
    // showPage either moves the sheet to the chosen page or returns why the current one cannot be
    // left, so the page shown is then read back from the sheet, not taken from index.
    if (const std::optional<PageFault> fault = m_sheet.showPage(index)) {
        // The tab widget has already switched: put the page that refused back in front.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_sheet.currentPage());
        showFault(*fault);
        return;
    }
    const std::size_t shown = std::size_t(m_sheet.currentPage());
    if (!m_shown[shown]) {
        m_shown[shown] = true;
        m_pages[shown]->opened();
    }
}

void CDuctPropSheet::accept() {
    // The grid tells nobody of its edits, so its cells reach the sheet only here, and only while
    // the sheet reports the zones page open.
    if (m_sheet.zones().isOpen()) {
        m_zones->readGrid();
    }
    if (const std::optional<PageFault> fault = m_sheet.accept()) {
        showFault(*fault);
        return;
    }
    QDialog::accept();
}

void CDuctPropSheet::showFault(const PageFault& fault) {
    // The page holding the fault in front (OK may have moved it there).
    const std::size_t page = std::size_t(m_sheet.currentPage());
    if (m_tabs->currentIndex() != int(page)) {
        // Blocked so that the switch does not go through tabChosen, whose showPage could refuse it
        // again.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(int(page));
        if (!m_shown[page]) {
            m_shown[page] = true;
            m_pages[page]->opened();
        }
    }
    // The message comes before the focus moves, so the page's focusFault runs once the warning is
    // shown.
    m_port.showMessage(fault.message, MessageIcon::Warning);
    m_pages[page]->focusFault(fault);
}

} // namespace flowmar
