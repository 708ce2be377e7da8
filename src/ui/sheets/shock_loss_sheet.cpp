/*
 * Builds the Shock Loss Details dialog: an entrance and exit page of radio buttons and five grid
 * pages, all views over the one core ShockLossSheet the dialog owns. A page opens in the core on
 * its first activation, and a grid page then fills its grid from the core. What a person types
 * reaches the core only when a grid page hands it in, on Calculate, Clear Form or OK. A grid's
 * refused entry waits in m_pendingRefusal until its editor has closed or OK takes it; OK stops on
 * the first refusal or core entry fault, bringing its page in front and selecting the cell.
 */
#include "ui/sheets/shock_loss_sheet.h"

#include "core/model/string_table.h"
#include "core/ui_port.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"
#include "ui/sheets/sheet_keys.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace flowmar {

// ---- CEntryExitPage

CEntryExitPage::CEntryExitPage(ShockLossSheet& sheet, QWidget* parent)
    : QWidget(parent), m_sheet(sheet) {
    auto* layout = new QHBoxLayout(this);
    // Each of the two groups gets its own box and its own QButtonGroup, so a choice in one never
    // clears the other.
    for (const EntryExitGroup group : {EntryExitGroup::Entrance, EntryExitGroup::Exit}) {
        auto* box = new QGroupBox(coreText(group == EntryExitGroup::Entrance
                                               ? shock_loss_sheet::kEntranceConfiguration
                                               : shock_loss_sheet::kExitConfiguration));
        auto* column = new QVBoxLayout(box);
        // One choice per group, picked with the arrow keys; a group whose index is outside 1..4
        // opens with none checked.
        auto* exclusive = new QButtonGroup(box);
        // Buttons join the group in the order entryExitButtons lists them, which is the order the
        // arrow keys walk.
        for (const EntryExitButton& b : entryExitButtons()) {
            if (b.group != group) {
                continue;
            }
            auto* radio = new QRadioButton(coreText(b.caption));
            exclusive->addButton(radio);
            // The core records the click, then every group's checks are shown again from what the
            // core now holds.
            connect(radio, &QRadioButton::clicked, this, [this, id = b.id] {
                m_sheet.clickButton(id);
                showChecks();
            });
            // The page filters the button's keys so the arrows move the choice themselves.
            radio->installEventFilter(this);
            m_buttons[b.id] = radio;
            column->addWidget(radio);
        }
        column->addStretch();
        layout->addWidget(box, 0, Qt::AlignTop);
    }
    showChecks();
}

bool CEntryExitPage::eventFilter(QObject* watched, QEvent* event) {
    auto* radio = qobject_cast<QRadioButton*>(watched);
    // Only key presses on a radio button that belongs to a group are handled here; everything else
    // goes on as usual.
    if (radio == nullptr || radio->group() == nullptr || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Down and Right move to the next button, Up and Left to the one before; any other key is not
    // handled here.
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    if (step == 0) {
        return QWidget::eventFilter(watched, event);
    }
    const QList<QAbstractButton*> group = radio->group()->buttons();
    // On the third of four buttons, Down gives next = 3 and clicks the fourth; on the fourth, next
    // = 4 is out of range and nothing changes, though the key is still consumed.
    const qsizetype next = group.indexOf(radio) + step;
    if (next >= 0 && next < group.size()) {
        // The focus moves first so that it follows the choice; click then runs the clicked
        // handler, which hands the id to the core.
        group[next]->setFocus(Qt::TabFocusReason);
        group[next]->click();
    }
    return true; // the ends of a group keep the choice they have
}

QRadioButton* CEntryExitPage::firstChoice() const {
    // A checked entrance is returned at once; otherwise the first entrance button seen, or null if
    // the list has no entrance.
    QRadioButton* first = nullptr;
    for (const EntryExitButton& b : entryExitButtons()) {
        if (b.group != EntryExitGroup::Entrance) {
            continue;
        }
        QRadioButton* radio = button(b.id);
        if (radio->isChecked()) {
            return radio;
        }
        first = first == nullptr ? radio : first;
    }
    return first;
}

QRadioButton* CEntryExitPage::button(int id) const {
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

// Only a match is checked; the exclusive group unchecks the others, and a group with no matching
// id is left as it is.
void CEntryExitPage::showChecks() {
    for (const EntryExitButton& b : entryExitButtons()) {
        if (m_sheet.checkedButton(b.group) == b.id) {
            button(b.id)->setChecked(true);
        }
    }
}

// ---- CShockLossGridPage

CShockLossGridPage::CShockLossGridPage(ShockLossSheet& sheet, ShockLossPage page, QWidget* parent)
    : QWidget(parent), m_sheet(sheet), m_page(page), m_grid(new GridControl),
      m_clearForm(new QPushButton(coreText(shock_loss_sheet::kClearForm))) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_clearForm);
    // Only a page with a fitting gets Calculate; on the others m_calculate stays null.
    if (fittingOfPage(page)) {
        m_calculate = new QPushButton(coreText(shock_loss_sheet::kCalculate));
        buttons->addWidget(m_calculate);
        connect(m_calculate, &QPushButton::clicked, this, [this] {
            // Typed entries go into the core first; a text the grid refused stops Calculate before
            // the core runs.
            std::optional<PageFault> fault = handEntriesIn();
            if (!fault) {
                fault = m_sheet.calculate(m_page);
            }
            if (fault) {
                // The fault goes through the same path as a grid refusal: showPendingRefusal
                // clears it, tells the handler and selects its cell.
                m_pendingRefusal = std::move(fault);
                showPendingRefusal();
                return;
            }
            // The calculation rewrote the core's grid, so the grid shows it again.
            showGrid();
        });
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    // A typed text a drop-down cell refuses is said once its editor has closed: the grid is then
    // ready for the cell to be selected again. OK that comes first takes it instead.
    connect(m_grid, &GridControl::entryRefused, this,
            [this](int row, int column, const QString& message) {
                // The grid reports its own row and column; the page adds the id of its grid.
                m_pendingRefusal =
                    PageFault{message.toStdString(), shockLossPageInfo(m_page).gridId, row, column};
                // A zero-delay timer runs once control is back in the event loop; if OK has taken
                // the refusal by then, showPendingRefusal finds nothing to say.
                QTimer::singleShot(0, this, &CShockLossGridPage::showPendingRefusal);
            });
    connect(m_clearForm, &QPushButton::clicked, this, [this] {
        // A refused text goes with the rest of the page's entries.
        (void)handEntriesIn();
        // Entries are handed in before the core clears the page, and showGrid then shows the
        // cleared grid.
        m_sheet.clearForm(m_page);
        showGrid();
    });

    // The page is as large as its grid will be once it opens, the buttons beside the grid's
    // last column; until then the grid is empty.
    if (const auto shape = shockLossPageGrid(sheet.values(), page)) {
        m_grid->setContent(*shape);
        const QSize size = m_grid->sizeHint();
        m_grid->setMinimumSize(size);
        m_grid->setMaximumWidth(size.width());
        m_grid->setContent(GridContent());
    }
}

void CShockLossGridPage::open() {
    // A page is opened once; later activations keep what its grid shows.
    if (m_sheet.isOpened(m_page)) {
        return;
    }
    m_sheet.openPage(m_page);
    // A fill is no step a person can undo.
    m_grid->setUndoRecording(false);
    m_grid->setContent(m_sheet.grid(m_page));
    m_grid->setUndoRecording(true);
}

std::optional<PageFault> CShockLossGridPage::handEntriesIn() {
    if (m_sheet.isOpened(m_page)) {
        // Only an opened page has a core grid to write into; the whole grid content is copied over
        // it.
        m_sheet.grid(m_page) = m_grid->content();
    }
    if (m_pendingRefusal) {
        // The refused text goes: an editor left open would hand it in again as the message takes
        // the focus.
        m_grid->view().discardOpenEditor();
    }
    // The pending refusal is returned and cleared in one step, so the timer started for it later
    // finds nothing.
    return std::exchange(m_pendingRefusal, std::nullopt);
}

void CShockLossGridPage::showPendingRefusal() {
    // Taking the refusal out first makes a second call, from the timer or a repeated signal, do
    // nothing.
    if (const std::optional<PageFault> refused = std::exchange(m_pendingRefusal, std::nullopt)) {
        if (m_refused) {
            // Without a handler the refusal is not said, but its cell is still selected.
            m_refused(*refused);
        }
        selectCell(refused->row, refused->column);
    }
}

void CShockLossGridPage::selectCell(int row, int column) {
    GridTableView& view = m_grid->view();
    // Fault rows and columns count from 1 and the model's from 0: cell (1, 1) is index(0, 0).
    view.setCurrentIndex(view.model()->index(row - 1, column - 1));
    view.setFocus(Qt::OtherFocusReason);
}

void CShockLossGridPage::showGrid() {
    // The current cell is read before setContent replaces the grid and is set again by row and
    // column afterwards.
    const QModelIndex current = m_grid->view().currentIndex();
    m_grid->setContent(m_sheet.grid(m_page));
    if (current.isValid()) {
        m_grid->view().setCurrentIndex(
            m_grid->view().model()->index(current.row(), current.column()));
    }
}

// ---- CShockLossSheet

CShockLossSheet::CShockLossSheet(const ShockLossValues& values, QWidget* parent, UiPort* port)
    : QDialog(parent), m_sheet(values), m_tabs(new QTabWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)),
      m_entryExit(nullptr), m_port(port) {
    setWindowTitle(coreText(loadString(strings::kShockLossCaption)));
    // Every tab in sight: the sheet is as wide as its six titles.
    m_tabs->setUsesScrollButtons(false);
    for (const ShockLossPageInfo& info : shockLossPages()) {
        QWidget* page = nullptr;
        switch (info.page) {
        case ShockLossPage::EntryExit:
            // The entrance and exit page is kept apart from m_gridPages, which holds only the five
            // grid pages.
            page = m_entryExit = new CEntryExitPage(m_sheet);
            break;
        case ShockLossPage::SmoothElbow:
            page = m_gridPages[info.page] = new CElbowPage(m_sheet);
            break;
        case ShockLossPage::ElbowMiter:
            page = m_gridPages[info.page] = new CElbowMiterPage(m_sheet);
            break;
        case ShockLossPage::Dampers:
            page = m_gridPages[info.page] = new CDampersPage(m_sheet);
            break;
        case ShockLossPage::Screen:
            page = m_gridPages[info.page] = new CScreenPage(m_sheet);
            break;
        case ShockLossPage::FixedResistance:
            page = m_gridPages[info.page] = new CFixedResistancePage(m_sheet);
            break;
        }
        m_tabs->addTab(page, coreText(info.title));
    }
    // Every grid page says a refusal through the port; without a port the message is dropped and
    // only the cell is selected.
    for (const auto& [page, gridPage] : m_gridPages) {
        gridPage->setRefusalHandler([this](const PageFault& fault) {
            if (m_port != nullptr) {
                m_port->showMessage(fault.message, MessageIcon::Warning);
            }
        });
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CShockLossSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);

    // A page index out of range is pulled onto a tab: 9 becomes 5 with six tabs, and -1 becomes 0.
    const int inFront = std::clamp(values.pageInFront, 0, m_tabs->count() - 1);
    m_tabs->setCurrentIndex(inFront);
    // activate is called here because currentChanged is connected only afterwards, and
    // setCurrentIndex(0) on a widget already at 0 would emit nothing anyway.
    activate(inFront);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CShockLossSheet::activate);
    turnPagesWithKeys(*this, *m_tabs);
    // A person who types at once types into the page in front: its chosen entrance, or its grid.
    QWidget* first = inFront == int(ShockLossPage::EntryExit) && m_entryExit != nullptr
                         ? static_cast<QWidget*>(m_entryExit->firstChoice())
                         : firstTabStop(*m_tabs->currentWidget());
    // Either source can yield none: a page without entrance buttons, or a page with no widget Tab
    // stops at.
    if (first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

CShockLossGridPage* CShockLossSheet::gridPage(ShockLossPage page) const {
    const auto it = m_gridPages.find(page);
    return it == m_gridPages.end() ? nullptr : it->second;
}

void CShockLossSheet::activate(int index) {
    const auto pages = shockLossPages();
    // currentChanged can report -1 when there is no current tab; such an index opens nothing.
    if (index < 0 || index >= int(pages.size())) {
        return;
    }
    const ShockLossPage page = pages[std::size_t(index)].page;
    // A grid page opens the core page itself as it fills its grid; the entrance and exit page is
    // opened in the core directly.
    if (CShockLossGridPage* gridPage = this->gridPage(page)) {
        gridPage->open();
    } else {
        m_sheet.openPage(page);
    }
}

void CShockLossSheet::accept() {
    std::optional<ShockLossEntryFault> typedRefusal;
    // Every grid page hands its entries in, even after a refusal, so all typed values reach the
    // core and every pending refusal is cleared; only the first, in the map's page order, is
    // shown.
    for (const auto& [page, gridPage] : m_gridPages) {
        if (std::optional<PageFault> fault = gridPage->handEntriesIn(); fault && !typedRefusal) {
            typedRefusal = ShockLossEntryFault{page, std::move(*fault)};
        }
    }
    if (typedRefusal) {
        showFault(typedRefusal->page, typedRefusal->fault);
        return;
    }
    // With no typed refusal, the core checks its own values; the first fault it reports keeps the
    // sheet open.
    if (const std::optional<ShockLossEntryFault> refused = m_sheet.entryFault()) {
        showFault(refused->page, refused->fault);
        return;
    }
    // The core accepts the entries before the dialog closes, so values() then returns them.
    m_sheet.accept();
    QDialog::accept();
}

void CShockLossSheet::showFault(ShockLossPage page, const PageFault& fault) {
    const auto pages = shockLossPages();
    // The tab of the fault's page is found by its place in the page list.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].page == page) {
            m_tabs->setCurrentIndex(int(i));
        }
    }
    if (m_port != nullptr) {
        m_port->showMessage(fault.message, MessageIcon::Warning);
    }
    // The entrance and exit page has no grid, so no cell is selected there.
    if (CShockLossGridPage* grid = gridPage(page)) {
        grid->selectCell(fault.row, fault.column);
    }
}

} // namespace flowmar
