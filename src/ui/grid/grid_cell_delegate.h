// GridCellDelegate: how a grid cell is edited and drawn. A drop-down list cell is edited with a
// ChoiceCellEditor, so that a person picks or types one of its choices and nothing else, and shows
// a small arrow so that it can be told from an edit cell.
#pragma once

#include <QStyledItemDelegate>

namespace flowmar {

class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

signals:
    // A drop-down cell's edit ended on a typed text none of its choices matches; the cell keeps
    // its value.
    void choiceRefused(const QModelIndex& index, const QString& typed) const;
};

} // namespace flowmar
