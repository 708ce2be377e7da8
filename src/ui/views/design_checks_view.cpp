/*
 * Shows the design checks of a duct model as a list above a details label, with the required face
 * quantity above the list. refill rebuilds everything from the document: it resolves the criteria
 * from the program settings, recomputes the findings, turns them into grid content and copies its
 * headings and rows into the tree widget, storing each row's finding index under the title
 * column's UserRole. A change of current item puts that item's text column into the details label;
 * activating an item maps its finding to a view template and emits viewRequested.
 */
#include "ui/views/design_checks_view.h"

#include "core/analysis/design_check_rows.h"
#include "core/analysis/required_face.h"
#include "core/model/design_check_texts.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "ui/app/program_settings.h"
#include "ui/core_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace flowmar {

namespace {

using namespace design_check_rows;

// The list's column of a grid column.
int listColumn(int gridColumn) {
    // Grid columns count from 1 and list columns from 0: grid column 1 is list column 0.
    return gridColumn - 1;
}

} // namespace

CDesignChecksView::CDesignChecksView(CFlowmarDoc& document, QWidget* parent)
    : DuctView(document, parent), m_list(new QTreeWidget), m_details(new QLabel),
      m_requirement(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_requirement->setWordWrap(true);
    m_requirement->setMargin(6);
    m_requirement->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_requirement);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_details);
    m_details->setWordWrap(true);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details->setMargin(6);
    m_details->setFrameShape(QFrame::StyledPanel);
    m_list->setColumnCount(kColumns);
    m_list->setRootIsDecorated(false);
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setAlternatingRowColors(true);
    // The title and place columns fit their contents and the text column takes the remaining
    // width, so long explanations wrap there.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(listColumn(kTitle), QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(listColumn(kText), QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(listColumn(kPlace), QHeaderView::ResizeToContents);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { activate(item); });
    // A null item, as after clear, empties the details label.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_details->setText(item == nullptr ? QString() : item->text(listColumn(kText)));
    });
    followDocument();
}

int CDesignChecksView::templateId() const {
    return templates::kDesignChecks;
}

QString CDesignChecksView::statusCaption() const {
    return coreText(design_check_texts::kViewCaption);
}

// The listed fan codes go to the Fan Results view, the listed pressure, face and re-entry codes to
// the Summary of Results, and every other code to the Graph view.
int CDesignChecksView::viewOf(const DesignFinding& finding) {
    switch (finding.code) {
    case FindingCode::FanObstructs:
    case FindingCode::OffCurveLow:
    case FindingCode::OffCurveHigh:
    case FindingCode::LowEfficiency:
    case FindingCode::FansTogether:
        return templates::kFanResults;
    case FindingCode::BoosterPressure:
    case FindingCode::FaceBelowRequired:
    case FindingCode::ReentryTime:
        return templates::kSummaryOfResults;
    default:
        break;
    }
    return templates::kGraph;
}

void CDesignChecksView::refill() {
    const CFlowmarDoc& doc = document();
    const ResolvedCriteria resolved = program_settings::criteriaFor(doc);
    m_requirement->setText(QString::fromStdString(requiredFaceText(resolved.face, doc.unitSystem)));
    m_findings = designChecks(doc, resolved.criteria);
    // Row 0 of the content holds the column headings; the list's rows start at content row 1.
    const GridContent rows = designCheckRows(m_findings, doc.lastRun, doc.unitSystem);
    QStringList headings;
    for (int column = 1; column <= rows.columnCount(); ++column) {
        headings << QString::fromStdString(rows.shownText(0, column));
    }
    m_list->setHeaderLabels(headings);
    // The old items go before the new rows are added, so nothing from the previous run is left.
    m_list->clear();
    const QStyle* style = QApplication::style();
    // Row k of the content is finding k - 1; a row with no finding (the empty state) has no icon
    // and opens nothing.
    for (int row = 1; row <= rows.rowCount(); ++row) {
        const int k = row - 1;
        // A row past the last finding is not one: with no findings and one empty-state row, k = 0
        // is not less than 0.
        const bool isFinding = k < static_cast<int>(m_findings.size());
        auto* item = new QTreeWidgetItem(m_list);
        if (isFinding) {
            item->setIcon(
                listColumn(kTitle),
                style->standardIcon(m_findings[std::size_t(k)].severity == FindingSeverity::Warning
                                        ? QStyle::SP_MessageBoxWarning
                                        : QStyle::SP_MessageBoxInformation));
        }
        for (int column = 1; column <= rows.columnCount(); ++column) {
            const GridCell& cell = rows.cell(row, column);
            item->setText(listColumn(column), QString::fromStdString(cell.shownText()));
            if (!cell.toolTip.empty()) {
                item->setToolTip(listColumn(column), QString::fromStdString(cell.toolTip));
            }
        }
        // -1 marks a row without a finding, which activate then ignores.
        item->setData(listColumn(kTitle), Qt::UserRole, isFinding ? k : -1);
    }
    // Making the first row current fires currentItemChanged, so the details label shows its text
    // at once.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void CDesignChecksView::activate(QTreeWidgetItem* item) {
    // The stored index is checked against the current findings, so a -1 row or an index from an
    // older list opens nothing.
    const int k = item == nullptr ? -1 : item->data(listColumn(kTitle), Qt::UserRole).toInt();
    if (k < 0 || k >= static_cast<int>(m_findings.size())) {
        return;
    }
    emit viewRequested(viewOf(m_findings[static_cast<std::size_t>(k)]));
}

} // namespace flowmar
