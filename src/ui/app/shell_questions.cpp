/*
 * Answers the frame's file questions. The base ShellQuestions gives fixed answers where no choice
 * is offered: a duct model for File New and the first item of a list. DialogShellQuestions asks
 * instead with Qt standard dialogs parented to m_parent, and maps each Cancel to an empty or
 * missing value.
 */
#include "ui/app/shell_questions.h"

#include "core/files/file_filter.h"
#include "core/model/document_templates.h"
#include "core/model/messages.h"
#include "core/model/string_table.h"
#include "ui/core_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace flowmar {

// Yes is the default button; No discards, and any other answer, including a dialog closed with
// Escape, cancels.
SaveAnswer DialogShellQuestions::askSaveChanges(std::string_view documentTitle) {
    const auto answer = QMessageBox::question(
        m_parent, coreText(labels::kProgramName),
        QString::fromStdString(messages::saveChangesQuestion(documentTitle)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        return SaveAnswer::Save;
    case QMessageBox::No:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

std::optional<std::filesystem::path>
DialogShellQuestions::chooseSavePath(std::string_view suggestedName, std::string_view filter) {
    QString chosenFilter;
    QString path =
        QFileDialog::getSaveFileName(m_parent, coreText(labels::kSaveAsTitle),
                                     coreText(suggestedName), coreText(filter), &chosenFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // A name typed without an extension takes the one of the filter chosen.
    if (QFileInfo(path).suffix().isEmpty()) {
        // For example, a name typed as "plant" with no suffix gets the extension that
        // extensionOfFilter reads from the filter the person chose; a name with any suffix is kept
        // as typed.
        path += QString::fromStdString(extensionOfFilter(chosenFilter.toStdString()));
    }
    return std::filesystem::path(path.toStdString());
}

QString DialogShellQuestions::chooseOpenPath(const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, coreText(labels::kOpenTitle), QString(), filter);
}

// Without a dialog every new document is a duct model.
std::optional<int> ShellQuestions::chooseNewDocument() {
    return templates::kSummaryOfInput;
}

std::optional<int> DialogShellQuestions::chooseNewDocument() {
    // The kinds as a person names them: "Duct Model" (its template calls it by the program's
    // name), "Fan Database".
    const int kinds[] = {templates::kSummaryOfInput, templates::kFanDatabase};
    QStringList names;
    for (const int kind : kinds) {
        // The duct model's name comes from the labels; the fan database's from its template's File
        // New field.
        names << (kind == templates::kSummaryOfInput
                      ? coreText(labels::kDuctModelKind)
                      : coreText(templateField(findTemplate(kind)->templateString,
                                               TemplateField::FileNewName)));
    }
    bool chosen = false;
    const QString name =
        QInputDialog::getItem(m_parent, coreText(labels::kNewDocumentTitle),
                              coreText(labels::kNewDocumentPrompt), names, 0, false, &chosen);
    if (!chosen) {
        return std::nullopt;
    }
    // The list is not editable, so the name is one of the names; a missing name would give index
    // -1, clamped to 0, which is the duct model.
    return kinds[std::max<qsizetype>(names.indexOf(name), 0)];
}

std::optional<std::size_t> ShellQuestions::chooseItem(std::string_view, std::string_view,
                                                      const std::vector<std::string>& items) {
    // Takes the first item, or no value when there are none.
    return items.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

std::optional<std::size_t> DialogShellQuestions::chooseItem(std::string_view title,
                                                            std::string_view label,
                                                            const std::vector<std::string>& items) {
    QStringList names;
    for (const std::string& item : items) {
        names << QString::fromStdString(item);
    }
    bool chosen = false;
    const QString name =
        QInputDialog::getItem(m_parent, coreText(title), coreText(label), names, 0, false, &chosen);
    // A name not found in the list is treated like Cancel.
    if (!chosen || names.indexOf(name) < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(names.indexOf(name));
}

} // namespace flowmar
