/*
 * Builds the Compare window. The constructor runs compareModels once on both sides' documents and
 * criteria, stores the result with both titles, and fills the grid from comparisonGrid. Printing
 * sends that grid to a printer, and saving turns the stored comparison into a workbook, along with
 * the file paths of the sides that have one.
 */
#include "ui/dialogs/compare_dialog.h"

#include "core/analysis/compare_grid.h"
#include "core/analysis/compare_report.h"
#include "core/files/workbook_file.h"
#include "core/model/compare_texts.h"
#include "core/ui_port.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowmar {

namespace texts = compare_texts;

CompareDialog::CompareDialog(const Side& a, const Side& b, UiPort& port, QWidget* parent)
    : QDialog(parent), m_port(port),
      m_comparison(compareModels(a.doc, b.doc, a.criteria, b.criteria)), m_titleA(a.title),
      m_titleB(b.title), m_grid(new GridControl(this)),
      m_print(new QPushButton(coreText(texts::kPrint), this)),
      m_save(new QPushButton(coreText(texts::kSaveWorkbook), this)) {
    // The title reads like "Compare — A / B"; it is also used as the printed document's name and
    // page title.
    setWindowTitle(coreText(texts::kWindowTitle) + QStringLiteral(" — ") +
                   QString::fromStdString(m_titleA) + QStringLiteral(" / ") +
                   QString::fromStdString(m_titleB));
    // A side whose path is empty (a model never saved) is left out, so m_inputs holds zero, one or
    // two paths for writeWorkbook.
    for (const Side* side : {&a, &b}) {
        if (!side->path.empty()) {
            m_inputs.push_back(side->path);
        }
    }
    m_grid->setContent(comparisonGrid(m_comparison, m_titleA, m_titleB));

    auto* close = new QPushButton(coreText(texts::kClose), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, &CompareDialog::onPrint);
    connect(m_save, &QPushButton::clicked, this, &CompareDialog::onSaveAs);
    connect(close, &QPushButton::clicked, this, &CompareDialog::reject);
    close->setDefault(true);
    resize(1300, 760);
}

// Returns whether writing succeeded; error is filled only on failure and only when a pointer is
// given.
bool CompareDialog::saveWorkbook(const QString& path, QString* error) const {
    const FileStatus written = writeWorkbook(
        path.toStdString(), comparisonWorkbook(m_comparison, m_titleA, m_titleB), {m_inputs, {}});
    if (!written.ok() && error != nullptr) {
        *error = QString::fromStdString(written.error);
    }
    return written.ok();
}

void CompareDialog::onSaveAs() {
    QString path = QFileDialog::getSaveFileName(this, coreText(texts::kSaveWorkbookTitle),
                                                QString(), coreText(texts::kWorkbookFilter));
    if (path.isEmpty()) {
        return;
    }
    // A name with no suffix gets one: "report" becomes "report.xlsx", while "report.csv" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".xlsx");
    }
    QString error;
    if (!saveWorkbook(path, &error)) {
        m_port.showMessage(error.toStdString(), MessageIcon::Warning);
    }
}

void CompareDialog::onPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    GridPrinter pages(*m_grid);
    pages.setTitle(windowTitle());
    pages.print(printer);
}

} // namespace flowmar
