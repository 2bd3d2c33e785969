#include "ui/background_command.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "ui/form_parts.h"

namespace nuv {

void run_in_background(QWidget* parent, const QString& dialog_name, const QString& title, const QString& label,
                       const std::function<void(Progress&)>& work) {
    Progress progress;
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
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.reset();  // hidden until the delay has passed
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancel(); });
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ended.load()) {
            loop.quit();
            return;
        }
        if (clock.elapsed() < kProgressDelayMs) return;
        if (!dialog.isVisible() && !progress.cancel_requested()) dialog.show();
        dialog.setValue(progress.percent());
        const std::string phase = progress.phase();
        if (!phase.empty()) dialog.setLabelText(QString::fromStdString(phase));
    });
    poll.start(25);
    loop.exec();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace nuv
