/*
 * Hosts the study dialog: one or two model inputs from studyChoices, each with from, to and steps
 * boxes, plus an optional required face quantity. run() reads the form into m_request, sets the
 * progress range from studyWork and starts runStudy over m_doc in the background. showResults()
 * draws the chart, fills the table and lists the crossing sentences, and only a completed run
 * enables Print and Save As. Printing and saving redraw the chart from m_result and m_request, so
 * run() refuses while a study runs to keep them matched.
 */
#include "ui/dialogs/study_dialog.h"

#include "core/analysis/study_chart.h"
#include "core/analysis/study_report.h"
#include "core/analysis/study_table.h"
#include "core/files/atomic_file.h"
#include "core/model/study_texts.h"
#include "core/model/units.h"
#include "core/ui_port.h"
#include "core/views/graph_drawing.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"
#include "ui/views/drawing_output.h"
#include "ui/views/drawing_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstdint>
#include <span>
#include <variant>

namespace flowmar {

using namespace study_form;
namespace texts = study_texts;

namespace {

// Converts a std::string for Qt, reading its bytes as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Hands the string's bytes unchanged to writeFileAtomically and reports only whether it succeeded.
bool writeText(const QString& path, const std::string& contents) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    return writeFileAtomically(path.toStdString(), std::span(bytes, contents.size())).ok();
}

// The crossing pane shows this many lines and scrolls the rest.
constexpr int kCrossingLines = 4;

// Height of four lines plus the document margin on both sides and the widget's top and bottom
// margins. With line spacing 16, document margin 4 and no margins: 64 + 8 + 0 = 72 pixels.
int crossingPaneHeight(const QPlainTextEdit& pane) {
    const QMargins margins = pane.contentsMargins();
    return pane.fontMetrics().lineSpacing() * kCrossingLines +
           static_cast<int>(2 * pane.document()->documentMargin()) + margins.top() +
           margins.bottom();
}

} // namespace

// The first callback shows the steps done; the second hands the finished study, or nullopt for a
// cancelled one, to showResults().
StudyDialog::StudyDialog(const CFlowmarDoc& doc, std::optional<double> requiredFace, UiPort& port,
                         QWidget* parent, const std::string& requirementSource)
    : QDialog(parent), m_doc(doc), m_port(port), m_choices(studyChoices(m_doc)),
      m_firstInput(new QComboBox), m_secondInput(new QComboBox),
      m_useSecond(new QCheckBox(coreText(texts::kAndForEachValueOf))),
      m_run(new QPushButton(coreText(texts::kRun))),
      m_cancel(new QPushButton(coreText(texts::kCancelStudy))),
      m_print(new QPushButton(coreText(texts::kPrint))),
      m_save(new QPushButton(coreText(texts::kSaveAs))), m_progress(new QProgressBar),
      m_chart(new DrawingWidget), m_table(new GridControl), m_crossing(new QPlainTextEdit),
      m_background(
          this, [this](std::int64_t done) { m_progress->setValue(static_cast<int>(done)); },
          [this](std::optional<StudyResult> result) { showResults(std::move(result)); }) {
    setWindowTitle(coreText(texts::kDialogTitle));
    setSizeGripEnabled(true);
    // Both combos list the choices in m_choices order, so a combo index is also an index into
    // m_choices.
    for (QComboBox* combo : {m_firstInput, m_secondInput}) {
        for (const StudyChoice& choice : m_choices) {
            combo->addItem(text(choice.label));
        }
    }
    // Boxes hold the first range, then the second, each as from, to and steps, and then kRequired.
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit;
        box->setMaximumWidth(110);
    }
    const StudyFormTexts start = defaultStudyForm(m_doc, requiredFace);
    // Fills the three boxes starting at fromBox with from, to and steps.
    const auto fill = [this](const StudyRangeTexts& range, int fromBox) {
        m_boxes[static_cast<std::size_t>(fromBox)]->setText(text(range.from));
        m_boxes[static_cast<std::size_t>(fromBox + 1)]->setText(text(range.to));
        m_boxes[static_cast<std::size_t>(fromBox + 2)]->setText(text(range.steps));
    };
    // Set before the index signals are connected, so the starting ranges are not replaced by
    // defaultRange.
    m_firstInput->setCurrentIndex(start.first.choice);
    m_secondInput->setCurrentIndex(start.second.choice);
    fill(start.first, kFirstFrom);
    fill(start.second, kSecondFrom);
    m_boxes[kRequired]->setText(text(start.requiredFaceQuantity));
    m_boxes[kRequired]->setPlaceholderText(coreText(texts::kNoRequirement));
    // A new input starts from a range around its value in the model.
    connect(m_firstInput, &QComboBox::currentIndexChanged, this, [this, fill](int index) {
        // Index -1 means the combo has no current item, and nothing is filled.
        if (index >= 0) {
            fill(defaultRange(m_doc, m_choices[static_cast<std::size_t>(index)], index),
                 kFirstFrom);
        }
    });
    connect(m_secondInput, &QComboBox::currentIndexChanged, this, [this, fill](int index) {
        if (index >= 0) {
            fill(defaultRange(m_doc, m_choices[static_cast<std::size_t>(index)], index),
                 kSecondFrom);
        }
    });
    // The second combo and its three boxes follow the check box; the form starts with it off.
    const auto enableSecond = [this](bool on) {
        m_secondInput->setEnabled(on);
        for (const int box : {kSecondFrom, kSecondTo, kSecondSteps}) {
            m_boxes[static_cast<std::size_t>(box)]->setEnabled(on);
        }
    };
    connect(m_useSecond, &QCheckBox::toggled, this, enableSecond);
    enableSecond(false);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(coreText(texts::kVary)), 0, 0);
    form->addWidget(m_firstInput, 0, 1);
    form->addWidget(m_useSecond, 1, 0);
    form->addWidget(m_secondInput, 1, 1);
    // Box row*3+k goes to column 3 + 2k, with its head at 2 + 2k; the second range's To box, index
    // 4, sits in column 5 of row 1.
    const QStringList heads{coreText(texts::kFrom), coreText(texts::kTo), coreText(texts::kSteps)};
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 3; ++k) {
            form->addWidget(new QLabel(heads[k]), row, 2 + 2 * k);
            form->addWidget(m_boxes[static_cast<std::size_t>(row * 3 + k)], row, 3 + 2 * k);
        }
    }
    form->addWidget(new QLabel(coreText(texts::requiredFaceLabel(isImperial(m_doc.unitSystem)))), 2,
                    0);
    form->addWidget(m_boxes[kRequired], 2, 1, Qt::AlignLeft);
    // When given, the source spans columns 2 to 7 beside the required box.
    if (!requirementSource.empty()) {
        auto* source = new QLabel(QString::fromStdString(requirementSource));
        source->setWordWrap(true);
        form->addWidget(source, 2, 2, 1, 6);
    }
    // Only the combo column stretches.
    form->setColumnStretch(1, 1);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    runRow->addWidget(m_progress, 1);
    m_cancel->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_chart);
    splitter->addWidget(m_table);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Starting widths are 620 and 460 pixels; extra width is shared 3 to 2.
    splitter->setSizes({620, 460});
    // The steps are numbered by their inputs: no row numbers. A table of results takes no edits.
    m_table->view().verticalHeader()->setVisible(false);
    m_table->view().setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A grid has a crossing per second value: they scroll in a pane of a few lines, so the
    // buttons below stay on the screen whatever the study.
    m_crossing->setReadOnly(true);
    // The frame is removed before the height is measured, since the frame changes the contents
    // margins that the height counts.
    m_crossing->setFrameShape(QFrame::NoFrame);
    m_crossing->setFixedHeight(crossingPaneHeight(*m_crossing));

    auto* closeRow = new QHBoxLayout;
    auto* close = new QPushButton(coreText(texts::kClose));
    closeRow->addWidget(m_print);
    closeRow->addWidget(m_save);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    // Print and Save As need a completed result.
    m_print->setEnabled(false);
    m_save->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(runRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_crossing);
    layout->addLayout(closeRow);

    connect(m_run, &QPushButton::clicked, this, [this] { run(); });
    connect(m_cancel, &QPushButton::clicked, this, &StudyDialog::cancel);
    connect(m_print, &QPushButton::clicked, this, &StudyDialog::onPrint);
    connect(m_save, &QPushButton::clicked, this, &StudyDialog::onSaveAs);
    connect(close, &QPushButton::clicked, this, &StudyDialog::reject);
    m_run->setDefault(true);
    resize(1100, 720);
}

// Stops the worker before the members it reads are destroyed.
StudyDialog::~StudyDialog() {
    m_background.stop();
}

QLineEdit& StudyDialog::box(int index) const {
    return *m_boxes.at(static_cast<std::size_t>(index));
}

// The second range is read even when unused; useSecond tells readStudyForm whether it counts.
StudyFormTexts StudyDialog::texts() const {
    StudyFormTexts t;
    const auto range = [this](QComboBox* combo, int fromBox) {
        StudyRangeTexts r;
        r.choice = combo->currentIndex();
        r.from = m_boxes[static_cast<std::size_t>(fromBox)]->text().toStdString();
        r.to = m_boxes[static_cast<std::size_t>(fromBox + 1)]->text().toStdString();
        r.steps = m_boxes[static_cast<std::size_t>(fromBox + 2)]->text().toStdString();
        return r;
    };
    t.first = range(m_firstInput, kFirstFrom);
    t.useSecond = m_useSecond->isChecked();
    t.second = range(m_secondInput, kSecondFrom);
    t.requiredFaceQuantity = m_boxes[kRequired]->text().toStdString();
    return t;
}

bool StudyDialog::run() {
    // A click while a study runs does nothing and returns false.
    if (running()) {
        return false;
    }
    auto read = readStudyForm(m_doc, texts());
    if (const auto* fault = std::get_if<PageFault>(&read)) {
        // On a fault, the message shows and the box the fault names is selected; at() throws if it
        // names none.
        m_port.showMessage(fault->message, MessageIcon::Warning);
        QLineEdit* edit = m_boxes.at(static_cast<std::size_t>(fault->control));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    m_request = std::get<StudyRequest>(read);
    // m_total is both the bar's maximum and the value a completed study sets.
    m_total = studyWork(m_request);
    m_progress->setRange(0, m_total);
    m_progress->setValue(0);
    m_run->setEnabled(false);
    m_cancel->setEnabled(true);
    // What is shown belongs to the run before: it may be saved again only if this one completes.
    m_print->setEnabled(false);
    m_save->setEnabled(false);
    // Captures this: runStudy reads m_doc and m_request in place while it runs.
    m_background.start(
        [this](StudyControl* control) { return runStudy(m_doc, m_request, control); });
    return true;
}

void StudyDialog::waitForResults() {
    m_background.waitForResults();
}

void StudyDialog::cancel() {
    m_background.cancel();
}

void StudyDialog::reject() {
    // Stops the worker before closing, so Close or Escape leaves no study running.
    m_background.stop();
    QDialog::reject();
}

void StudyDialog::showResults(std::optional<StudyResult> result) {
    m_run->setEnabled(true);
    m_cancel->setEnabled(false);
    if (!result) {
        // A cancelled run shows nothing, so nothing stale can be printed or saved as its result.
        m_result.reset();
        m_chart->setDrawing(Drawing(graph_view::kExtent));
        m_table->setContent(GridContent());
        m_progress->setValue(0);
        m_crossing->setPlainText(coreText(texts::kCancelled));
        return;
    }
    // From here the result shown matches m_request, which printing and saving use again.
    m_result = std::move(result);
    m_progress->setValue(m_total);
    const int units = m_doc.unitSystem;
    m_chart->setDrawing(studyChart(*m_result, m_request, units));

    m_table->setContent(studyTableGrid(m_doc, m_request, *m_result));
    m_table->fitColumnsToContents();
    QStringList sentences;
    for (const StudyCrossing& crossing : m_result->crossings) {
        // A crossing whose sentence is empty is left out.
        if (const std::string s = crossingSentence(m_request, crossing, units); !s.empty()) {
            sentences << text(s);
        }
    }
    m_crossing->setPlainText(sentences.join(QLatin1Char('\n')));
    m_print->setEnabled(true);
    m_save->setEnabled(true);
}

// Returns false with no result; error may be null. A name ending in .csv, in any case, gets the
// CSV text; a name pictureFormatOf recognises gets the chart at 1200 by 900; any other name gets
// the message listing the save kinds.
bool StudyDialog::saveResults(const QString& path, QString* error) const {
    if (!m_result) {
        return false;
    }
    bool saved = false;
    if (path.toLower().endsWith(QLatin1String(".csv"))) {
        saved = writeText(path, studyCsv(*m_result));
    } else if (const std::optional<PictureFormat> format = pictureFormatOf(path)) {
        const PictureLayout layout{QSize(1200, 900), PageArea::Printable};
        saved =
            saveDrawing(studyChart(*m_result, m_request, m_doc.unitSystem), path, *format, layout);
    } else {
        if (error != nullptr) {
            *error = coreText(texts::kSaveKinds);
        }
        return false;
    }
    // A failed write sets the cannot-save message only when the caller asked for one.
    if (!saved && error != nullptr) {
        *error = coreText(texts::cannotSave(path.toStdString()));
    }
    return saved;
}

void StudyDialog::onSaveAs() {
    QString filter;
    // filter receives the filter the person chose.
    QString path = QFileDialog::getSaveFileName(this, coreText(texts::kSaveTitle), QString(),
                                                coreText(texts::kSaveFilter), &filter);
    if (path.isEmpty()) {
        return;
    }
    // A bare name takes the extension of the chosen filter.
    if (QFileInfo(path).suffix().isEmpty()) {
        // For a filter ending "(*.csv)", star points at '*', and mid(star + 1, 4) gives ".csv",
        // which is added to the bare name.
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        path += filter.mid(star + 1, 4);
    }
    QString error;
    // The message comes from saveResults, for both an unknown kind and a failed write.
    if (!saveResults(path, &error)) {
        m_port.showMessage(error.toStdString(), MessageIcon::Warning);
    }
}

void StudyDialog::onPrint() {
    if (!m_result) {
        return;
    }
    // High-resolution landscape printing, with the model's title as the document name.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::fromStdString(m_doc.plainTitle()));
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The chart is rebuilt for the printer from the result and request, not taken from the widget.
    printDrawing(printer, studyChart(*m_result, m_request, m_doc.unitSystem), PageArea::Printable);
}

} // namespace flowmar
