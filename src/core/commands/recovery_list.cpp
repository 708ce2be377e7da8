/*
 * Turns recovery copies into the start-up dialog's rows and carries out the choice made for each
 * row. A row's name, kind and folder come from the copy's own fields, and an unreadable copy is
 * marked not restorable. Applying the choices claims each copy in the store first, then discards
 * it, or opens it and discards it only if opening succeeded, releasing it otherwise.
 */
#include "core/commands/recovery_list.h"

#include "core/commands/open_documents.h"
#include "core/model/messages.h"
#include "core/model/string_table.h"
#include "core/ui_port.h"

#include <ctime>
#include <filesystem>

namespace flowmar {

RecoveryRow recoveryRow(const RecoveryCopy& copy) {
    RecoveryRow row;
    if (!copy.readable()) {
        row.name = copy.note.filename().string();
        row.kind = labels::kRecoveryCannotBeRead;
        row.folder = copy.fault;
        row.restorable = false;
        return row;
    }
    const bool fanDatabase = copy.kind == RecoveryKind::FanDatabase;
    row.kind = fanDatabase ? labels::kRecoveryFanDatabase : labels::kRecoveryDuctModel;
    // An empty original path means the document was never saved, so its title stands in for the
    // file name.
    if (copy.originalFile.empty()) {
        row.name = copy.title;
        row.folder = labels::kRecoveryNeverSaved;
    } else {
        const std::filesystem::path file(copy.originalFile);
        row.name = file.filename().string();
        row.folder = file.parent_path().string();
    }
    row.time = recoveryTimeText(copy.savedAt);
    return row;
}

std::string recoveryTimeText(std::int64_t savedAt) {
    // One form whatever the locale: the dialog's rows sort by it and read the same anywhere.
    const std::time_t time = static_cast<std::time_t>(savedAt);
    std::tm local{};
    // When the time cannot be converted to local time, the row shows no time at all.
    if (localtime_r(&time, &local) == nullptr) {
        return {};
    }
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::vector<OpenDocument*> applyRecoveryChoices(const RecoveryStore& store,
                                                const std::vector<RecoveryCopy>& copies,
                                                const std::vector<RecoveryChoice>& choices,
                                                OpenDocuments& documents,
                                                const std::function<void(OpenDocument&)>& adopted) {
    std::vector<OpenDocument*> restored;
    // The loop stops at the shorter of the two lists, so copies without a choice are left as they
    // are, the same as Keep.
    for (std::size_t i = 0; i < copies.size() && i < choices.size(); ++i) {
        const RecoveryChoice choice = choices[i];
        if (choice == RecoveryChoice::Keep ||
            (choice == RecoveryChoice::Restore && !copies[i].readable())) {
            continue;
        }
        RecoveryCopy copy = copies[i];
        // A failed claim touches nothing: the copy is neither discarded nor released, only
        // reported by name.
        if (!store.claim(copy)) {
            documents.port().showMessage(messages::copyTakenMeanwhile(recoveryRow(copy).name),
                                         MessageIcon::None);
            continue;
        }
        if (choice == RecoveryChoice::Discard) {
            RecoveryStore::discardLeftover(copy);
        } else if (OpenDocument* opened = documents.restore(copy, adopted).document) {
            restored.push_back(opened);
            // The leftover is removed only after the document opened, so a restore that fails
            // never loses the copy.
            RecoveryStore::discardLeftover(copy);
        } else {
            RecoveryStore::release(copy); // offered again at the next start
        }
    }
    return restored;
}

} // namespace flowmar
