/*
 * Runs a command's work on a worker thread while a local event loop on the calling thread keeps
 * the windows painting. The two sides share the Progress, a list of reported percents under a
 * mutex, an end flag and an exception pointer. A 25 ms timer passes the reports on, updates the
 * dialog and leaves the loop once the flag is set; then the worker is joined and its exception
 * thrown again. The analysis variant adds a snapshot of the model, put back on Cancelled.
 */
#include "ui/background_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "commands/analysis_writeback.h"
#include "ui/form_parts.h"

namespace nuv {

namespace {

// While a command runs on its thread, the windows take no input but the
// progress dialog's (no second command may start on the model meanwhile),
// and show the wait cursor.
class InputBlocker : public QObject {
public:
    // Installed on qApp, the filter sees the events of all objects in this thread, not just one
    // window's.
    explicit InputBlocker(const QWidget* allowed) : allowed_(allowed) {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~InputBlocker() override {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::Wheel:
                break;
            // Paint, timer and other events must pass, or the windows would stop repainting during
            // the run.
            default:
                return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return !(widget && (widget == allowed_ || allowed_->isAncestorOf(widget)));
    }

private:
    const QWidget* allowed_;
};

}  // namespace

void run_in_background(QWidget* parent, const QString& dialog_name, const QString& title, const QString& label,
                       const std::function<void(Progress&)>& work, const std::function<void(int)>& each_percent) {
    // Every percent reported, in order, for `each_percent` on this thread.
    std::mutex reported_mutex;
    std::vector<int> reported;
    Progress progress([&](int percent) {
        const std::lock_guard lock(reported_mutex);
        reported.push_back(percent);
    });
    // The list is swapped out under the lock and the callbacks run after it is released, so a slow
    // each_percent does not hold up the worker.
    const auto pass_on_reports = [&] {
        std::vector<int> taken;
        {
            const std::lock_guard lock(reported_mutex);
            taken.swap(reported);
        }
        if (each_percent)
            for (const int percent : taken) each_percent(percent);
    };
    // Written by the worker without a lock; that is sound because it is read only after join().
    std::exception_ptr failure;
    std::atomic<bool> ended{false};
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        ended.store(true);
    });

    QProgressDialog dialog(label, "Cancel", 0, 100, parent);
    dialog.setObjectName(dialog_name);
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(title_room(&dialog));
    dialog.setWindowModality(Qt::ApplicationModal);
    // With auto reset and auto close on, a reported 100 would hide the dialog although the work
    // may still be running.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.reset();  // hidden until the delay has passed
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        pass_on_reports();
        if (ended.load()) {
            loop.quit();
            return;
        }
        if (clock.elapsed() < kProgressDelayMs) return;
        // A cancelled dialog hides itself; the second test keeps later ticks from showing it again
        // while the work winds down.
        if (!dialog.isVisible() && !progress.cancel_requested()) dialog.show();
        dialog.setValue(progress.percent());
        const std::string phase = progress.phase();
        if (!phase.empty()) dialog.setLabelText(QString::fromStdString(phase));
    });
    poll.start(25);
    {
        const InputBlocker blocker(&dialog);
        loop.exec();
    }
    // The blocker is gone by now, so a message the caller shows for the rethrown exception can
    // take input.
    worker.join();
    // Picks up percents reported between the last tick's swap and the end of the work.
    pass_on_reports();
    if (failure) std::rethrow_exception(failure);
}

void run_analysis_in_background(QWidget* parent, Model& m, const QString& title,
                                const std::function<void(Progress&)>& work, const std::function<void(int)>& each_percent) {
    // Must be taken before the worker starts. The restore is just as well placed:
    // run_in_background has joined the worker before it throws, so nothing else writes the model.
    // Exceptions other than Cancelled pass through without a restore.
    const AnalysisWriteBack before(m);
    try {
        run_in_background(parent, kAnalysisProgressDialog, title, title + "...", work, each_percent);
    } catch (const Cancelled&) {
        before.restore(m);
        throw;
    }
}

}  // namespace nuv
