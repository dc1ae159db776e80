#include "app/HistoryReading.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include "progress/FolderReading.h"
#include "results/Errors.h"
#include "ui/Languages.h"

namespace pelmora {

namespace {

// How long a reading goes unseen: one that ends sooner shows nothing at all.
constexpr int kQuietMs = 250;

std::function<void(size_t, size_t)>& Hook() {
    static std::function<void(size_t, size_t)> hook;
    return hook;
}

int Clamped(size_t n) {
    return static_cast<int>(std::min<size_t>(n, INT_MAX));
}

// Until the reading ends: at first with the keys held back (they reach the window afterwards),
// then, past the quiet time, with a progress window whose Cancel stops the reading.
class HistoryWait {
public:
    HistoryWait(QWidget* parent, const std::string& pupil) : m_parent(parent), m_pupil(pupil) {}

    void Counted(size_t done, size_t total) {
        m_done = done;
        m_total = total;
        if (m_dialog) {
            m_dialog->setMaximum(Clamped(std::max<size_t>(total, 1)));
            m_dialog->setValue(Clamped(std::min(done, total)));
        }
    }
    void Ended() {
        m_ended = true;
        m_loop.quit();
    }
    // True when the pupil cancelled.
    bool Wait(FolderReading& reading) {
        m_quiet.setSingleShot(true);
        QObject::connect(&m_quiet, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        m_quiet.start(kQuietMs);
        if (!m_ended)
            m_loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (m_ended)
            return false;
        ShowProgress(reading);
        if (!m_ended)
            m_loop.exec();
        m_dialog.reset();
        return reading.Cancelled();
    }
    QObject* Receiver() { return &m_loop; }

private:
    void ShowProgress(FolderReading& reading) {
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setWindowTitle(QCoreApplication::translate("pelmora::CDrillDlg", "Pelmora"));
        m_dialog->setLabelText(
            QCoreApplication::translate("pelmora::CDrillDlg", "Reading the results logs of %1...")
                .arg(IsolatedName(m_pupil)));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMinimumDuration(0);
        // Its Cancel button, and Esc, which on X only rejects the dialog: the reading stops at its
        // next file, then ends.
        const auto cancel = [&reading] { reading.Cancel(); };
        QObject::connect(m_dialog.get(), &QProgressDialog::canceled, &m_loop, cancel);
        QObject::connect(m_dialog.get(), &QDialog::rejected, &m_loop, cancel);
        Counted(m_done, m_total);
        m_dialog->show();
    }

    QWidget* m_parent;
    std::string m_pupil;
    QEventLoop m_loop;
    QTimer m_quiet;
    std::unique_ptr<QProgressDialog> m_dialog;
    size_t m_done = 0, m_total = 0;
    bool m_ended = false;
};

} // namespace

void SetHistoryReadingHook(std::function<void(size_t done, size_t total)> hook) {
    Hook() = std::move(hook);
}

std::optional<IDisplayWindows::PupilHistory>
ReadPupilHistory(QWidget* parent, const std::string& folder, ProgressFilter filter) {
    // A folder not made yet holds no history; a file in its place is said, and never read as
    // the pupil's history.
    const QFileInfo there(QString::fromStdString(folder));
    if (there.exists() && !there.isDir())
        return IDisplayWindows::PupilHistory{
            {}, QString::fromStdString(CFileException(ENOTDIR, folder).Report().Text())};
    const std::string pupil = filter.names.empty() ? std::string() : filter.names.front();
    HistoryWait wait(parent, pupil);
    std::unique_ptr<FolderReading> reading;
    try {
        reading = std::make_unique<FolderReading>(
            folder, wait.Receiver(),
            [&wait](size_t done, size_t total) { wait.Counted(done, total); },
            [&wait] { wait.Ended(); }, Hook(), std::move(filter));
    } catch (const std::exception& e) {
        return IDisplayWindows::PupilHistory{{}, ReadingFailureText(e)};
    }
    if (wait.Wait(*reading))
        return std::nullopt;
    FolderReading::Result result = reading->Take();
    // A folder that is there and cannot be listed is why nothing could be read.
    for (const Progress::Failure& f : result.read.failures)
        if (result.failure.isEmpty() && there.exists() && f.path == folder)
            result.failure = QString::fromStdString(f.why);
    return IDisplayWindows::PupilHistory{std::move(result.read), std::move(result.failure)};
}

} // namespace pelmora
