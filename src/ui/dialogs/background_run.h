// A computation a dialog runs on its own copy of the model in a worker thread while the person
// watches: the window's event loop polls it, the progress follows the control's count of work
// done, and when the worker ends the window is handed the result, or nothing when it was
// cancelled. Closing the window cancels the work and waits for the worker.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace flowmar {

// Control has an atomic count `done` and std::atomic<bool> cancel; Result has bool cancelled.
template <typename Result, typename Control>
class BackgroundRun {
public:
    using Progress = std::function<void(std::int64_t done)>;
    using Finished = std::function<void(std::optional<Result> result)>;

    BackgroundRun(QObject* owner, Progress progress, Finished finished)
        : m_timer(new QTimer(owner)), m_progress(std::move(progress)),
          m_finished(std::move(finished)) {
        QObject::connect(m_timer, &QTimer::timeout, owner, [this] { poll(); });
    }
    ~BackgroundRun() { stop(); }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    bool running() const { return m_worker.joinable() && !m_done.load(); }

    // Starts work(control) on the worker; the one before must have ended.
    void start(std::function<Result(Control*)> work) {
        if (m_worker.joinable()) {
            m_worker.join();
        }
        m_control = std::make_unique<Control>();
        m_done = false;
        m_pending.reset();
        m_worker = std::jthread([this, work = std::move(work), control = m_control.get()] {
            m_pending = work(control);
            m_done = true;
        });
        m_timer->start(kPollMs);
    }

    // Waits for the worker and hands over its result (for tests and scripts).
    void waitForResults() {
        if (m_worker.joinable()) {
            m_worker.join();
        }
        if (m_done.load() && m_timer->isActive()) {
            m_timer->stop();
            deliver();
        }
    }

    void cancel() {
        if (m_control) {
            m_control->cancel = true;
        }
    }

    // Cancels, waits for the worker and hands over nothing.
    void stop() {
        cancel();
        if (m_worker.joinable()) {
            m_worker.join();
        }
        m_timer->stop();
    }

private:
    static constexpr int kPollMs = 50;

    void poll() {
        if (m_control) {
            m_progress(m_control->done.load());
        }
        if (m_done.load()) {
            m_timer->stop();
            m_worker.join();
            deliver();
        }
    }

    void deliver() {
        std::optional<Result> result = std::move(m_pending);
        m_pending.reset();
        if (result && result->cancelled) {
            result.reset();
        }
        m_finished(std::move(result));
    }

    QTimer* m_timer;
    Progress m_progress;
    Finished m_finished;
    std::unique_ptr<Control> m_control;
    std::atomic<bool> m_done{false};
    std::optional<Result> m_pending; // written by the worker until m_done
    std::jthread m_worker;
};

} // namespace flowmar
