/*
 * Hosts the Design Search dialog. The constructor builds a two-column form of line edits, indexed
 * by the design_search_form box constants, then a run row with a progress bar, a results grid and
 * a summary. run() collects the boxes with texts(), reads the fan database and the form, stores
 * both in members and hands a search over them to m_background. showResults() receives the
 * outcome, fills the grid and summary, and enables "Open as New Model". The worker reads m_doc,
 * m_database and m_request in place, so they are replaced only while no search runs, and the
 * destructor and reject() stop it first.
 */
#include "ui/dialogs/design_search_dialog.h"

#include "core/analysis/design_search_report.h"
#include "core/files/model_file.h"
#include "core/model/units.h"
#include "core/ui_port.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

namespace flowmar {

using namespace design_search_form;

namespace {

// Converts a std::string for Qt, reading its bytes as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Pairs a box index from design_search_form with the label text placed beside that box.
struct BoxLabel {
    int box;
    std::string label;
};

} // namespace

// The background runner gets two callbacks: the first puts the count of candidates done on the
// progress bar, and the second hands the finished search, or nullopt, to showResults().
DesignSearchDialog::DesignSearchDialog(const CFlowmarDoc& doc, std::optional<double> requiredFace,
                                       UiPort& port, OpenModel openModel, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_requiredFace(requiredFace), m_port(port),
      m_openModel(std::move(openModel)),
      m_flexible(new QCheckBox(QStringLiteral("Flexible duct: static pressure above zero"))),
      m_run(new QPushButton(QStringLiteral("&Run"))),
      m_cancel(new QPushButton(QStringLiteral("Ca&ncel"))),
      m_open(new QPushButton(QStringLiteral("&Open as New Model"))), m_progress(new QProgressBar),
      m_table(new GridControl), m_summary(new QLabel),
      m_background(
          this, [this](std::int64_t done) { m_progress->setValue(static_cast<int>(done)); },
          [this](std::optional<DesignSearchResult> result) { showResults(std::move(result)); }) {
    setWindowTitle(QStringLiteral("Design Search"));
    setSizeGripEnabled(true);
    // Every box is created before any is filled or placed; kDatabase is placed on its own, apart
    // from the two label lists.
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit;
    }
    // The unit system picks the units that withUnit adds to the labels.
    const int units = m_doc.unitSystem;
    // Starting texts come from the model and the required face quantity; only five boxes get one,
    // and the rest start empty.
    const DesignSearchFormTexts start = defaultDesignSearchForm(m_doc, requiredFace);
    m_boxes[kDiameters]->setText(text(start.diameters));
    m_boxes[kMaxBoosters]->setText(text(start.maxBoosters));
    m_boxes[kSpacing]->setText(text(start.spacing));
    m_boxes[kRequired]->setText(text(start.requiredFaceQuantity));
    m_boxes[kTop]->setText(text(start.top));
    // Placeholders only show: texts() still reads an empty string from these boxes and passes it
    // on as typed.
    m_boxes[kFanNumbers]->setPlaceholderText(QStringLiteral("all"));
    m_boxes[kCollapse]->setPlaceholderText(QStringLiteral("none"));

    // The space and constraints fill columns 0 and 1 from row 1 down, since row 0 holds the
    // database; seven entries take rows 1 to 7.
    const std::vector<BoxLabel> space{
        {kDiameters, withUnit("Diameters", Quantity::Diameter, units)},
        {kFanNumbers, "Fan numbers"},
        {kMaxBoosters, "Most boosters"},
        {kSpacing, withUnit("Booster spacing", Quantity::Length, units)},
        {kRequired, withUnit("Required face quantity", Quantity::AirQuantity, units)},
        {kCollapse, withUnit("Collapse pressure", Quantity::FanPressure, units)},
        {kTop, "Designs shown"}};
    // The costs fill columns 2 and 3 from row 1; six entries take rows 1 to 6.
    const std::vector<BoxLabel> money{{kDuctCost, "Duct cost per m per m of diameter"},
                                      {kFanCost, "Cost of a fan"},
                                      {kPrice, "Price per kWh"},
                                      {kHours, "Hours a year"},
                                      {kYears, "Years"},
                                      {kRate, "Discount rate (%)"}};
    auto* form = new QGridLayout;
    auto* databaseRow = new QHBoxLayout;
    auto* browse = new QPushButton(QStringLiteral("&Browse..."));
    databaseRow->addWidget(m_boxes[kDatabase], 1);
    databaseRow->addWidget(browse);
    auto* databaseLabel = new QLabel(QStringLiteral("Fan database"));
    databaseLabel->setBuddy(m_boxes[kDatabase]);
    form->addWidget(databaseLabel, 0, 0);
    // The database row spans columns 1 to 3, so its edit and Browse button run across both halves
    // of the form.
    form->addLayout(databaseRow, 0, 1, 1, 3);
    // Puts the label in the given column and its edit in the next, with the label as the edit's
    // buddy.
    const auto place = [form](const BoxLabel& b, QLineEdit* edit, int row, int column) {
        auto* label = new QLabel(text(b.label));
        label->setBuddy(edit);
        edit->setMaximumWidth(160);
        form->addWidget(label, row, column);
        form->addWidget(edit, row, column + 1);
    };
    for (std::size_t i = 0; i < space.size(); ++i) {
        place(space[i], m_boxes[static_cast<std::size_t>(space[i].box)], static_cast<int>(i) + 1,
              0);
    }
    for (std::size_t i = 0; i < money.size(); ++i) {
        place(money[i], m_boxes[static_cast<std::size_t>(money[i].box)], static_cast<int>(i) + 1,
              2);
    }
    // The flexible-duct check box goes below the space list, at row 7 + 1 = 8, spanning columns 0
    // and 1.
    form->addWidget(m_flexible, static_cast<int>(space.size()) + 1, 0, 1, 2);
    // Only the edit columns stretch, so the labels keep their width when the dialog grows.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    runRow->addWidget(m_progress, 1);
    // Cancel is live only while a search runs; run() and showResults() switch it opposite to Run.
    m_cancel->setEnabled(false);
    // A 0..1 range at value 0 shows an empty bar until run() sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // Results take no edits and need no row numbers.
    m_table->view().verticalHeader()->setVisible(false);
    m_table->view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setWordWrap(true);

    auto* closeRow = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Close"));
    closeRow->addWidget(m_open);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    // Opening needs a result with designs; showResults() enables it.
    m_open->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(runRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addLayout(closeRow);

    connect(browse, &QPushButton::clicked, this, &DesignSearchDialog::onBrowse);
    connect(m_run, &QPushButton::clicked, this, [this] { run(); });
    connect(m_cancel, &QPushButton::clicked, this, &DesignSearchDialog::cancel);
    connect(m_open, &QPushButton::clicked, this, [this] { openChosenDesign(); });
    connect(close, &QPushButton::clicked, this, &DesignSearchDialog::reject);
    // Enter in a box runs the search.
    m_run->setDefault(true);
    resize(1100, 720);
}

// Stops the worker before the members it reads are destroyed.
DesignSearchDialog::~DesignSearchDialog() {
    m_background.stop();
}

// at() throws std::out_of_range for an index outside the box array.
QLineEdit& DesignSearchDialog::box(int index) const {
    return *m_boxes.at(static_cast<std::size_t>(index));
}

// Copies each box's text exactly as typed; all checking is left to readDesignSearchForm.
DesignSearchFormTexts DesignSearchDialog::texts() const {
    const auto at = [this](int b) {
        return m_boxes[static_cast<std::size_t>(b)]->text().toStdString();
    };
    DesignSearchFormTexts t;
    t.database = at(kDatabase);
    t.diameters = at(kDiameters);
    t.fanNumbers = at(kFanNumbers);
    t.maxBoosters = at(kMaxBoosters);
    t.spacing = at(kSpacing);
    t.requiredFaceQuantity = at(kRequired);
    t.flexible = m_flexible->isChecked();
    t.collapsePressure = at(kCollapse);
    t.ductCost = at(kDuctCost);
    t.fanCost = at(kFanCost);
    t.price = at(kPrice);
    t.hours = at(kHours);
    t.years = at(kYears);
    t.ratePercent = at(kRate);
    t.top = at(kTop);
    return t;
}

// Always returns false, so run() can return it directly; at() throws if the fault's control names
// no box.
bool DesignSearchDialog::refuse(const PageFault& fault) {
    m_port.showMessage(fault.message, MessageIcon::Warning);
    QLineEdit* edit = m_boxes.at(static_cast<std::size_t>(fault.control));
    edit->setFocus();
    edit->selectAll();
    return false;
}

// A click while a search runs does nothing and returns false.
bool DesignSearchDialog::run() {
    if (running()) {
        return false;
    }
    const DesignSearchFormTexts typed = texts();
    // Checked before reading, so an empty box gets its own message rather than a file error.
    if (typed.database.empty()) {
        return refuse({"Choose the fan database the fans come from.", kDatabase});
    }
    // The database is read again on every run, so changes to the file since the last run are
    // picked up.
    FileRead<CFanDatabaseDoc> read = readFanDatabase(typed.database);
    if (!read.ok()) {
        return refuse({read.error, kDatabase});
    }
    // The form is checked against the model and the database just read; a fault names the box to
    // select.
    auto form = readDesignSearchForm(m_doc, *read.document, typed, m_requiredFace);
    if (const auto* fault = std::get_if<PageFault>(&form)) {
        return refuse(*fault);
    }
    // Stored only after every check passes, so a refused run leaves the previous database and
    // request as they were.
    m_database = *read.document;
    m_request = std::get<DesignSearchRequest>(form);
    // When the count is unknown the range becomes 0..0, which QProgressBar shows as a busy bar
    // instead of a fraction.
    const std::int64_t total = designCandidateCount(m_doc, m_database, m_request.space).value_or(0);
    m_progress->setRange(0, static_cast<int>(total));
    m_progress->setValue(0);
    m_run->setEnabled(false);
    m_cancel->setEnabled(true);
    // Open stays off until results with designs arrive, so it also stays off after a cancel.
    m_open->setEnabled(false);
    // The lambda captures this, not copies: the worker reads m_doc, m_database and m_request in
    // place.
    m_background.start([this](DesignSearchControl* control) {
        return designSearch(m_doc, m_database, m_request.space, m_request.constraints,
                            m_request.costs, m_request.top, control);
    });
    return true;
}

void DesignSearchDialog::waitForResults() {
    m_background.waitForResults();
}

void DesignSearchDialog::cancel() {
    m_background.cancel();
}

// Stops the worker before closing, so Close or Escape leaves no search running.
void DesignSearchDialog::reject() {
    m_background.stop();
    QDialog::reject();
}

// Run and Cancel are switched back whether the search completed or was cancelled.
void DesignSearchDialog::showResults(std::optional<DesignSearchResult> result) {
    m_run->setEnabled(true);
    m_cancel->setEnabled(false);
    m_result = std::move(result);
    // A cancelled search clears the grid, and Open stays disabled because run() turned it off.
    if (!m_result) {
        m_table->setContent(GridContent());
        m_progress->setValue(0);
        m_summary->setText(QStringLiteral("The search was cancelled: nothing is shown."));
        return;
    }
    // A completed search shows a full bar, whatever the last progress report was.
    m_progress->setValue(m_progress->maximum());
    m_table->setContent(designSearchGrid(*m_result, m_database, m_doc.unitSystem));
    m_table->fitColumnsToContents();
    // The counts and, with nothing feasible, the nearest miss: the text report's own lines.
    const std::string report = designSearchText(*m_result, m_database);
    // With designs, only the report's first line shows; with none, the whole report does. For a
    // one-line report find gives npos, and substr(0, npos) keeps all of it.
    m_summary->setText(
        text(m_result->designs.empty() ? report : report.substr(0, report.find('\n'))));
    m_open->setEnabled(!m_result->designs.empty());
}

bool DesignSearchDialog::openChosenDesign() {
    // Returns false with no result, or with a result that has no designs.
    if (!m_result || m_result->designs.empty()) {
        return false;
    }
    // With nothing chosen the current index is invalid and gives row -1; that row, or any out of
    // range, falls back to design 0. Row 3 of 5 designs opens designs[3].
    const int row = m_table->view().currentIndex().row();
    const std::size_t chosen = row >= 0 && row < static_cast<int>(m_result->designs.size())
                                   ? static_cast<std::size_t>(row)
                                   : 0;
    // The new model is built from the stored copies and handed to the caller's callback; the
    // dialog stays open.
    m_openModel(designModel(m_doc, m_database, m_result->designs[chosen]));
    return true;
}

void DesignSearchDialog::onBrowse() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Fan Database"), QString(),
                                     QStringLiteral("Fan databases (*.fdb *.json);;All files (*)"));
    // A cancelled file dialog returns an empty path and leaves the box unchanged.
    if (!path.isEmpty()) {
        m_boxes[kDatabase]->setText(path);
    }
}

} // namespace flowmar
