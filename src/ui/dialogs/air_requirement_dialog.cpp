/*
 * Edits the inputs of an air requirement: a rule set chosen from the session's library, a table of
 * diesel units and boxes for the heading, gas and blasting figures, with the result recomputed
 * after every edit. Each recompute reads the whole form through readAirRequirementForm and shows
 * either the computed rows or the fault's message. m_filling is set while the code itself fills
 * widgets, so those changes do not call recompute or chooseRuleSet. Choosing a set refills the
 * boxes it provides with its rates and makes them read-only. OK accepts only when the form reads
 * without a fault, and keeps the result in m_inputs.
 */
#include "ui/dialogs/air_requirement_dialog.h"

#include "core/files/rule_set_json.h"
#include "core/model/air_requirement_texts.h"
#include "core/ui_port.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace flowmar {

using namespace air_requirement_form;
namespace texts = air_requirement_texts;

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

} // namespace

// The widgets made in the initializer list get their parent when the layouts below take them.
AirRequirementDialog::AirRequirementDialog(const AirRequirementInputs& inputs, int unitSystem,
                                           RuleSetLibrary& library, UiPort& port, QWidget* parent)
    : QDialog(parent), m_inputs(inputs), m_unitSystem(unitSystem), m_library(library), m_port(port),
      m_ruleSet(new QComboBox), m_citations(new QLabel), m_units(new QTableWidget(0, kUnitColumns)),
      m_table(new GridControl), m_summary(new QLabel) {
    setWindowTitle(coreText(texts::kDialogTitle));
    setSizeGripEnabled(true);
    const auto labels = airRequirementLabels(unitSystem);
    // Every box recomputes the result as it is typed in.
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit;
        connect(box, &QLineEdit::textChanged, this, [this] { recompute(); });
    }

    auto* ruleRow = new QHBoxLayout;
    auto* ruleLabel = new QLabel(coreText(texts::kRuleSetLabel));
    ruleLabel->setBuddy(m_ruleSet);
    auto* load = new QPushButton(coreText(texts::kLoadRuleSets));
    ruleRow->addWidget(ruleLabel);
    ruleRow->addWidget(m_ruleSet, 1);
    ruleRow->addWidget(load);
    m_citations->setWordWrap(true);
    m_citations->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_citations->setFrameShape(QFrame::StyledPanel);
    m_citations->setMargin(4);

    auto* diesel = new QGroupBox(coreText(texts::kDieselGroup));
    auto* dieselLayout = new QVBoxLayout(diesel);
    QStringList headings;
    for (const std::string& heading : dieselUnitHeadings(unitSystem)) {
        headings << text(heading);
    }
    m_units->setHorizontalHeaderLabels(headings);
    // The first column takes the spare width.
    m_units->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The power and count columns as wide as their headings, so the unit stays readable.
    for (const int column : {1, 2}) {
        m_units->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    m_units->verticalHeader()->setVisible(false);
    m_units->setMinimumHeight(110);
    // Any cell edit recomputes, including the cells of rows just added or removed.
    connect(m_units, &QTableWidget::cellChanged, this, [this] { recompute(); });
    auto* unitButtons = new QHBoxLayout;
    auto* addUnit = new QPushButton(coreText(texts::kAddUnit));
    auto* removeUnit = new QPushButton(coreText(texts::kRemoveUnit));
    unitButtons->addWidget(addUnit);
    unitButtons->addWidget(removeUnit);
    unitButtons->addStretch();
    auto* rateForm = new QFormLayout;
    rateForm->addRow(text(labels[kDieselRate]), m_boxes[kDieselRate]);
    dieselLayout->addWidget(m_units);
    dieselLayout->addLayout(unitButtons);
    dieselLayout->addLayout(rateForm);
    connect(addUnit, &QPushButton::clicked, this, [this] {
        // A new unit has an empty name and power and a count of 1, and its name cell opens for
        // editing at once.
        addUnitRow({"", "", "1"});
        m_units->setCurrentCell(m_units->rowCount() - 1, 0);
        m_units->editItem(m_units->item(m_units->rowCount() - 1, 0));
    });
    connect(removeUnit, &QPushButton::clicked, this, [this] {
        // Nothing happens when no row is current.
        if (const int row = m_units->currentRow(); row >= 0) {
            m_units->removeRow(row);
            recompute();
        }
    });

    // Builds one titled group with a form row for each box, labelled from the unit system's
    // labels.
    const auto group = [&](std::string_view title, std::initializer_list<Box> boxes) {
        auto* box = new QGroupBox(coreText(title));
        auto* form = new QFormLayout(box);
        for (const Box b : boxes) {
            form->addRow(text(labels[b]), m_boxes[b]);
        }
        return box;
    };
    auto* inputs1 = new QVBoxLayout;
    inputs1->addWidget(diesel);
    inputs1->addWidget(group(texts::kHeadingGroup,
                             {kPeople, kPersonRate, kAltitude, kHeadingArea, kMinFaceVelocity}));
    auto* inputs2 = new QVBoxLayout;
    inputs2->addWidget(
        group(texts::kGasGroup, {kGasEmission, kGasLimitPercent, kGasIntakePercent}));
    inputs2->addWidget(group(texts::kBlastGroup, {kExplosive, kFumeYield, kFumeLimit,
                                                  kHeadingVolume, kMixingEfficiency, kClearance}));
    inputs2->addStretch();
    auto* inputsRow = new QHBoxLayout;
    inputsRow->addLayout(inputs1, 1);
    inputsRow->addLayout(inputs2, 1);

    auto* result = new QGroupBox(coreText(texts::kResultGroup));
    auto* resultLayout = new QVBoxLayout(result);
    m_table->view().verticalHeader()->setVisible(false);
    m_table->view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(150);
    m_summary->setWordWrap(true);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    resultLayout->addWidget(m_table);
    resultLayout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ruleRow);
    layout->addWidget(m_citations);
    layout->addLayout(inputsRow);
    layout->addWidget(result, 1);
    layout->addWidget(buttons);

    // The list is filled before the inputs because fillInputs reads the chosen set from it, and
    // the signals are connected afterwards so the first filling does not run chooseRuleSet.
    fillRuleSets(inputs.ruleSet);
    fillInputs(inputs);
    connect(m_ruleSet, &QComboBox::currentIndexChanged, this, [this] { chooseRuleSet(); });
    connect(load, &QPushButton::clicked, this, [this] { loadRuleSets(); });
    resize(1000, 820);
}

// Each item shows a set's title and keeps its name as data; the selection is found by that name.
void AirRequirementDialog::fillRuleSets(const std::string& chosen) {
    // Clearing and adding items change the current index, which would otherwise call chooseRuleSet
    // mid-fill.
    m_filling = true;
    m_ruleSet->clear();
    for (const RuleSet& set : m_library.sets()) {
        m_ruleSet->addItem(text(set.title), text(set.name));
    }
    // A model's set that this session has not loaded keeps its name in the list.
    if (m_library.find(chosen) == nullptr) {
        m_ruleSet->addItem(text(chosen), text(chosen));
    }
    m_ruleSet->setCurrentIndex(m_ruleSet->findData(text(chosen)));
    m_filling = false;
}

// No set for a name that is only kept in the list and not loaded this session.
const RuleSet* AirRequirementDialog::chosenSet() const {
    return m_library.find(m_ruleSet->currentData().toString().toStdString());
}

// The earlier m_filling value is restored, so the method works both inside fillInputs, where it is
// already set, and from the add button, where it is not.
void AirRequirementDialog::addUnitRow(const std::array<std::string, 3>& cells) {
    const bool filling = m_filling;
    m_filling = true;
    const int row = m_units->rowCount();
    m_units->insertRow(row);
    for (int column = 0; column < kUnitColumns; ++column) {
        auto* item = new QTableWidgetItem(text(cells[static_cast<std::size_t>(column)]));
        if (column > 0) {
            // Columns after the name hold numbers and are right-aligned.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_units->setItem(row, column, item);
    }
    m_filling = filling;
}

// The form text comes from the inputs in the dialog's unit system; boxes the chosen set fills are
// read-only and show the set's title as their tooltip.
void AirRequirementDialog::fillInputs(const AirRequirementInputs& inputs) {
    m_filling = true;
    const AirRequirementForm form = airRequirementForm(inputs, m_unitSystem);
    m_units->setRowCount(0);
    for (const auto& cells : form.units) {
        addUnitRow(cells);
    }
    const RuleSet* set = chosenSet();
    for (int k = 0; k < kBoxCount; ++k) {
        QLineEdit* box = m_boxes[static_cast<std::size_t>(k)];
        box->setText(text(form.boxes[static_cast<std::size_t>(k)]));
        const bool fromSet = ruleSetFills(set, static_cast<Box>(k));
        box->setReadOnly(fromSet);
        box->setToolTip(fromSet ? m_ruleSet->currentText() : QString());
    }
    // Citations come from the loaded set, or, for a set known only by name, a text naming the
    // stored source.
    m_citations->setText(set != nullptr ? text(ruleSetCitations(*set, m_unitSystem))
                                        : coreText(texts::storedSource(inputs.ruleSet)));
    m_filling = false;
    // Recompute runs only after m_filling is cleared, so the result matches the filled form.
    recompute();
}

// A table cell without an item reads as an empty string.
AirRequirementForm AirRequirementDialog::currentForm() const {
    AirRequirementForm form;
    form.ruleSet = m_ruleSet->currentData().toString().toStdString();
    for (int row = 0; row < m_units->rowCount(); ++row) {
        std::array<std::string, 3> cells;
        for (int column = 0; column < kUnitColumns; ++column) {
            const QTableWidgetItem* item = m_units->item(row, column);
            cells[static_cast<std::size_t>(column)] =
                item != nullptr ? item->text().toStdString() : std::string();
        }
        form.units.push_back(cells);
    }
    for (int k = 0; k < kBoxCount; ++k) {
        form.boxes[static_cast<std::size_t>(k)] =
            m_boxes[static_cast<std::size_t>(k)]->text().toStdString();
    }
    return form;
}

void AirRequirementDialog::chooseRuleSet() {
    if (m_filling) {
        return;
    }
    // The typed values stay; the set's rates replace the boxes it fills.
    AirRequirementInputs now = m_inputs;
    const RuleSet* set = chosenSet();
    // The form is read with no rule set, so every value typed stays as it is before withRuleSet
    // replaces the ones the new set provides.
    if (auto read = readAirRequirementForm(currentForm(), m_inputs, nullptr, m_unitSystem);
        std::holds_alternative<AirRequirementInputs>(read)) {
        now = std::get<AirRequirementInputs>(read);
    }
    now.ruleSet = m_ruleSet->currentData().toString().toStdString();
    fillInputs(set != nullptr ? withRuleSet(now, *set) : now);
}

// A file that fails to read, or that holds a set the library already knows, only warns and leaves
// the list as it was.
void AirRequirementDialog::loadRuleSets() {
    const QString file = QFileDialog::getOpenFileName(this, coreText(texts::kLoadRuleSetsTitle),
                                                      QString(), coreText(texts::kRuleSetFilter));
    if (file.isEmpty()) {
        return;
    }
    std::vector<RuleSet> loaded;
    if (const std::string fault = readRuleSetFile(file.toStdString(), loaded); !fault.empty()) {
        m_port.showMessage(fault, MessageIcon::Warning);
        return;
    }
    if (const std::string known = m_library.add(loaded); !known.empty()) {
        m_port.showMessage(texts::ruleSetAlreadyLoaded(known), MessageIcon::Warning);
        return;
    }
    // The list is rebuilt with the same set still selected.
    fillRuleSets(m_ruleSet->currentData().toString().toStdString());
}

void AirRequirementDialog::recompute() {
    if (m_filling) {
        return;
    }
    const RuleSet* set = chosenSet();
    auto read = readAirRequirementForm(currentForm(), m_inputs, set, m_unitSystem);
    std::variant<AirRequirement, std::string> computed = std::string();
    // A fault in the form is shown as its message in place of the result rows and summary.
    if (const auto* fault = std::get_if<PageFault>(&read)) {
        computed = fault->message;
    } else {
        const AirRequirementInputs& now = std::get<AirRequirementInputs>(read);
        computed = airRequirement(now, set);
        // A banded rate per person follows the altitude.
        if (set != nullptr && ruleSetFills(set, kPersonRate)) {
            const AirRequirementForm shown = airRequirementForm(now, m_unitSystem);
            m_filling = true;
            m_boxes[kPersonRate]->setText(text(shown.boxes[kPersonRate]));
            m_filling = false;
        }
    }
    m_result = airRequirementRows(computed, m_unitSystem);
    m_table->setContent(m_result);
    m_table->fitColumnsToContents();
    m_summary->setText(text(airRequirementSummary(computed, m_unitSystem)));
}

// The form is read again with the chosen set, not taken from the last recompute.
void AirRequirementDialog::accept() {
    auto read = readAirRequirementForm(currentForm(), m_inputs, chosenSet(), m_unitSystem);
    if (const auto* fault = std::get_if<PageFault>(&read)) {
        m_port.showMessage(fault->message, MessageIcon::Warning);
        if (fault->control == kUnitGrid) {
            // The fault's row and column count from 1 and the table's from 0, so a fault at row 1,
            // column 2 opens cell (0, 1).
            m_units->setCurrentCell(fault->row - 1, fault->column - 1);
            m_units->editItem(m_units->item(fault->row - 1, fault->column - 1));
        } else {
            QLineEdit* edit = m_boxes.at(static_cast<std::size_t>(fault->control));
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    // Only a fault-free reading replaces m_inputs, and only then does the dialog close.
    m_inputs = std::get<AirRequirementInputs>(read);
    QDialog::accept();
}

} // namespace flowmar
