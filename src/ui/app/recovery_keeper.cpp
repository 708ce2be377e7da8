/*
 * Keeps recovery copies of open documents' unsaved edits in a RecoveryStore, writing and removing
 * them on a single worker thread. Each tracked document has an id, a single-shot timer and an
 * observer subscription: a document event either records a save or schedules the timer. When the
 * timer fires, check asks the document's RecoveryTracker whether to write a copy, discard it or do
 * nothing. A sweep timer reschedules the documents every interval, and a failed write comes back
 * to the GUI thread as writeFailed.
 */
#include "ui/app/recovery_keeper.h"

#include "core/commands/open_documents.h"
#include "core/commands/recorded_commands.h"

#include <QStandardPaths>
#include <QTimer>

#include <ctime>

namespace flowmar {

RecoveryKeeper::RecoveryKeeper(const QString& folder, QObject* parent)
    : QObject(parent),
      m_store(std::make_unique<RecoveryStore>(std::filesystem::path(folder.toStdString()))) {
    // One thread: a removal never overtakes the write it follows.
    m_writer.setMaxThreadCount(1);
    // Edits that reach a document by a way nobody announces are still copied within the interval.
    m_sweep = new QTimer(this);
    connect(m_sweep, &QTimer::timeout, this, &RecoveryKeeper::documentsChanged);
    // The sweep starts with the member's initial interval; setTiming restarts it with a new one.
    m_sweep->start(m_interval);
}

// Waiting first means no job still queued on the writer can run after discardAll and leave a copy
// behind.
RecoveryKeeper::~RecoveryKeeper() {
    waitForWrites();
    m_store->discardAll();
}

// A non-empty FLOWMAR_RECOVERY_DIR overrides the "recovery" folder under the per-user application
// data location.
QString RecoveryKeeper::defaultFolder() {
    const QString chosen = qEnvironmentVariable("FLOWMAR_RECOVERY_DIR");
    if (!chosen.isEmpty()) {
        return chosen;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

// New settle and interval values reach each document's delay at its next schedule; timers already
// running keep the delay they were started with.
void RecoveryKeeper::setTiming(std::chrono::milliseconds settle,
                               std::chrono::milliseconds interval) {
    m_settle = settle;
    m_interval = interval;
    m_sweep->start(m_interval);
}

// The entry is keyed by the document's state and built only once: a second add for the same state
// keeps its id, timer and subscription and only replaces the document pointer and the tracker,
// whose fileInput is the input the file is taken to hold.
RecoveryKeeper::Tracked* RecoveryKeeper::add(OpenDocument& document,
                                             std::vector<std::uint8_t> fileInput) {
    DocumentState* state = &document.state();
    auto& slot = m_tracked[state];
    if (!slot) {
        slot = std::make_unique<Tracked>();
        slot->id = m_nextId++;
        slot->timer = new QTimer(this);
        slot->timer->setSingleShot(true);
        Tracked* tracked = slot.get();
        // The lambdas hold a raw pointer to the entry, so the timer must not outlive it; forget
        // deletes the timer before erasing the entry.
        connect(slot->timer, &QTimer::timeout, this, [this, tracked] { check(*tracked); });
        slot->watch = state->observers().subscribe([this, tracked](DocumentEvent) {
            if (!tracked->document->state().isModified()) {
                // Only a save clears the flag: the file holds this input now.
                const bool hadCopy = tracked->tracker.hasCopy();
                // The saved input becomes the tracker's new baseline and a pending check is
                // cancelled.
                tracked->tracker.saved(documentInput(*tracked->document));
                tracked->timer->stop();
                if (hadCopy) {
                    // A removal is queued only when a copy exists, so a save without earlier
                    // copies costs no worker job.
                    onWorker([this, id = tracked->id] { m_store->discard(id); });
                }
                return;
            }
            schedule(*tracked);
        });
    }
    slot->document = &document;
    slot->tracker = RecoveryTracker(std::move(fileInput));
    return slot.get();
}

// The document's current input is taken as what its file holds, so only later edits lead to
// copies.
void RecoveryKeeper::track(OpenDocument& document) {
    add(document, documentInput(document));
}

void RecoveryKeeper::restored(OpenDocument& document) {
    // With an empty baseline and a zero-delay start, the restored document is checked on the next
    // turn of the event loop.
    Tracked* tracked = add(document, {});
    tracked->timer->start(0);
}

// A document that was never tracked is ignored.
void RecoveryKeeper::forget(const DocumentState* document) {
    const auto it = m_tracked.find(document);
    if (it == m_tracked.end()) {
        return;
    }
    delete it->second->timer;
    onWorker([this, id = it->second->id] { m_store->discard(id); });
    m_tracked.erase(it);
}

// Called by the sweep; documents holding a copy are rescheduled even when unmodified, so the
// tracker can still decide to discard it.
void RecoveryKeeper::documentsChanged() {
    for (const auto& [state, tracked] : m_tracked) {
        if (state->isModified() || tracked->tracker.hasCopy()) {
            schedule(*tracked);
        }
    }
}

void RecoveryKeeper::schedule(Tracked& tracked) {
    // A pending check stays as it is: copies come at most once per interval however often the
    // document changes.
    if (tracked.timer->isActive()) {
        return;
    }
    const auto delay =
        tracked.tracker.delayAfterChange(RecoveryTracker::Clock::now(), m_settle, m_interval);
    tracked.timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(delay));
}

// A document that is unmodified and has no copy needs no work.
void RecoveryKeeper::check(Tracked& tracked) {
    const OpenDocument& document = *tracked.document;
    const bool modified = document.state().isModified();
    if (!modified && !tracked.tracker.hasCopy()) {
        return;
    }
    switch (
        tracked.tracker.check(documentInput(document), modified, RecoveryTracker::Clock::now())) {
    case RecoveryTracker::Step::Nothing:
        break;
    case RecoveryTracker::Step::Discard:
        onWorker([this, id = tracked.id] { m_store->discard(id); });
        break;
    case RecoveryTracker::Step::Write: {
        // The bytes, kind, path, title and time are all captured by value, so the worker job never
        // reads the document itself.
        RecoveryBytes bytes = document.model ? RecoveryStore::copyBytes(*document.model)
                                             : RecoveryStore::copyBytes(*document.database);
        const RecoveryKind kind =
            document.model ? RecoveryKind::DuctModel : RecoveryKind::FanDatabase;
        onWorker([this, id = tracked.id, kind, bytes = std::move(bytes),
                  file = document.path.string(), title = document.plainTitle(),
                  time = static_cast<std::int64_t>(std::time(nullptr))] {
            const FileStatus written = m_store->write(id, kind, bytes, file, title, time);
            if (!written.ok()) {
                // The queued call emits writeFailed on the keeper's own thread rather than on the
                // worker.
                QMetaObject::invokeMethod(
                    this,
                    [this, why = QString::fromStdString(written.error)] { emit writeFailed(why); },
                    Qt::QueuedConnection);
            }
        });
        break;
    }
    }
}

// When the store is not usable, every write and removal is dropped without a word.
void RecoveryKeeper::onWorker(std::function<void()> job) {
    if (m_store->usable()) {
        m_writer.start(std::move(job));
    }
}

void RecoveryKeeper::waitForWrites() {
    m_writer.waitForDone();
}

} // namespace flowmar
