/*
 * Links the recovery keeper to program start: it starts the keeper over the documents already
 * open, and it shows copies left by a previous run in a dialog, restores the chosen ones and has
 * the keeper track them.
 */
#include "ui/app/recovery_startup.h"

#include "core/commands/open_documents.h"
#include "core/commands/recovery_list.h"
#include "core/model/messages.h"
#include "ui/app/recovery_keeper.h"
#include "ui/core_text.h"
#include "ui/dialogs/dialog_recovery.h"
#include "ui/dialogs/splash_window.h"

#include <QStatusBar>

namespace flowmar {

// An unusable store is reported with no timeout, but the keeper is still returned and tracks every
// open document; each later write failure shows for messageMs.
std::unique_ptr<RecoveryKeeper> startKeepingRecoveryCopies(const QString& folder,
                                                           OpenDocuments& documents,
                                                           QStatusBar& statusBar, int messageMs) {
    auto keeper = std::make_unique<RecoveryKeeper>(folder);
    if (!keeper->store().usable()) {
        statusBar.showMessage(coreText(messages::noRecoveryCopies(keeper->store().lockError())));
    }
    QObject::connect(
        keeper.get(), &RecoveryKeeper::writeFailed, &statusBar,
        [&statusBar, messageMs](const QString& why) { statusBar.showMessage(why, messageMs); });
    for (const auto& open : documents.documents()) {
        keeper->track(*open);
    }
    return keeper;
}

// Returns an empty list when no copies are left, without any dialog.
std::vector<OpenDocument*> offerRecoveryCopies(RecoveryKeeper& keeper, OpenDocuments& documents,
                                               QWidget* parent,
                                               const std::function<void(OpenDocument&)>& adopt) {
    const std::vector<RecoveryCopy> copies = keeper.store().leftovers();
    if (copies.empty()) {
        return {};
    }
    std::vector<RecoveryRow> rows;
    for (const RecoveryCopy& copy : copies) {
        rows.push_back(recoveryRow(copy));
    }
    // The splash is closed before the modal dialog runs.
    if (SplashWindow* splash = SplashWindow::current()) {
        splash->close();
    }
    DialogRecovery dialog(rows, parent);
    dialog.exec();
    const std::vector<OpenDocument*> restored =
        applyRecoveryChoices(keeper.store(), copies, dialog.choices(), documents, adopt);
    // Each restored document starts with an empty baseline, so it gets a copy under its new id.
    for (OpenDocument* document : restored) {
        keeper.restored(*document);
    }
    return restored;
}

} // namespace flowmar
