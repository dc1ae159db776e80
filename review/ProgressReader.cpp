// ReadProgress (review/Progress.h, review/ProgressReader.h): the files are read on a few
// threads and added in the order listed.
#include "review/ProgressReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "results/Errors.h"
#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/OrderedPool.h"
#include "review/ProgressBuilder.h"
#include "review/ReadingThreads.h"

namespace pelmora {

namespace {

// Reading the files is nearly all the work, and the kernel opens, locks and reads files in
// parallel: a few threads read (and summarize each log), started once for the whole reading,
// while the calling thread lists the folders and files each log read in the aggregate, which
// can be done only in order.
// A ring of slots keeps the memory flat however many logs a folder holds.
class Reader {
public:
    Reader(ProgressBuilder& builder, ReadingControl& control)
        : m_builder(builder), m_control(control) {}

    // A folder's file is opened by its name in the folder's descriptor, which stays open until
    // Drain.
    // Another pupil's log is not even read, and counts as done.
    void Push(std::string path, bool inFolder, int folder = -1, size_t nameAt = 0,
              bool practice = false) {
        if (!m_builder.Wants(path)) {
            MaybeReport(++m_done);
            return;
        }
        File& file = m_files[m_pool.NextSlot()];
        file.path = std::move(path);
        file.inFolder = inFolder;
        file.practice = practice;
        file.folder = folder;
        file.nameAt = nameAt;
        file.read = {};
        m_pool.Submit();
    }

    // No file is read any more: for a caller that unwinds past a folder's descriptor.
    void Abandon() { m_pool.Abandon(); }

    // Every file pushed is read and added (up to a cancel, the first ones only).
    void Drain() {
        m_pool.Drain();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    // More files to read, as a folder's listing tells: the caller hears the new total at once.
    void Expect(size_t files) {
        const std::lock_guard lock(m_reporting);
        m_total += files;
        Report(m_done);
    }

    bool Cancelled() const {
        // The pool stops only once one of these is set.
        return m_failed.load(std::memory_order_relaxed) ||
               m_control.cancel.load(std::memory_order_relaxed);
    }

    void ReportEnd() {
        const std::lock_guard lock(m_reporting);
        if (m_control.report)
            m_control.report(m_done, m_total);
    }

private:
    static constexpr size_t kSlots = 1024;
    struct File {
        std::string path;
        bool inFolder = false;
        bool practice = false; // from a practice folder
        int folder = -1;       // the folder's descriptor, or -1 to open the path
        size_t nameAt = 0;
        bool wasRead = false; // false: left unread for a cancel
        ResultsLogRead read;
        PreparedLog prepared; // what the builder makes of it, made here too
    };

    // On a reading thread: touches nothing but its file, and the report.
    void Read(File& file) {
        file.wasRead = false;
        if (Cancelled())
            return;
        try {
            const std::string& path = file.path;
            try {
                file.read = file.folder >= 0
                                ? ReadResultsLog(file.folder, path.c_str() + file.nameAt, path)
                                : ReadResultsLog(path);
            } catch (const std::bad_alloc&) {
                file.read = {}; // this file's failure, said as such below
                file.read.error = CFileException(ENOMEM, path).Report();
            } catch (...) {
                file.read = {}; // cannot be read, and says so below
            }
            file.prepared = m_builder.Prepare(path, file.read, file.inFolder, file.practice);
            file.wasRead = true;
            MaybeReport(++m_done);
        } catch (...) {
            Fail(std::current_exception()); // the report failed (no memory for it)
        }
    }

    // On the calling thread, in order: a file left unread ends what is added, so that the
    // files added are the first ones, each whole.
    bool Add(File& file) {
        if (!file.wasRead || m_failed.load(std::memory_order_relaxed))
            return false;
        try {
            m_builder.Add(file.path, file.prepared, file.read.records);
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
        file.read = {};
        return true;
    }

    // Whichever thread reaches the next step reports, one at a time: a thread that finds
    // another reporting reads on.
    void MaybeReport(size_t done) {
        if (done < m_nextReport.load(std::memory_order_relaxed))
            return;
        const std::unique_lock lock(m_reporting, std::try_to_lock);
        if (lock && done >= m_nextReport.load(std::memory_order_relaxed))
            Report(done);
    }

    void Fail(std::exception_ptr failure) {
        const std::lock_guard lock(m_reporting);
        if (!m_failure)
            m_failure = std::move(failure);
        m_failed = true;
    }

    // Under m_reporting.
    void Report(size_t done) {
        m_nextReport = done + std::max<size_t>(1, m_total / 100);
        if (m_control.report)
            m_control.report(done, m_total);
    }

    ProgressBuilder& m_builder;
    ReadingControl& m_control;
    std::atomic<size_t> m_done{0};
    std::atomic<bool> m_failed{false};
    std::mutex m_reporting; // held while the caller's report runs
    std::exception_ptr m_failure;
    size_t m_total = 0;
    std::atomic<size_t> m_nextReport{1};
    std::vector<File> m_files = std::vector<File>(kSlots);
    OrderedPool m_pool{ReadingThreads(), kSlots, [this](size_t slot) { Read(m_files[slot]); },
                       [this](size_t slot) { return Add(m_files[slot]); }};
};

// A folder's logs and its practice folder's, pushed in name order, which is date order across
// the two: each fact's latest answers are then a matter of appending. Of a drill and a round
// named alike, the drill comes first.
void PushInOrder(Reader& reader, const FolderPair& folders) {
    folders.ForEach([&](const FolderEntries& from, size_t i, bool round) {
        if (reader.Cancelled())
            return false;
        reader.Push(from.Path(i), true, from.folder.Get(), from.prefix.size(), round);
        return true;
    });
}

// A folder stands for its logs and for those of its practice folder (a real subfolder, never
// a link), read as practice rounds. Its failures come after its files'.
void ReadFolderGiven(Reader& reader, ProgressBuilder& builder, const std::string& path) {
    const FolderPair folders = ReadFolderPair(path, IsResultsLogName, kPracticeFolderName);
    try {
        reader.Expect(folders.Count());
        PushInOrder(reader, folders);
        reader.Drain(); // before the folders are closed; failures stay in the order given
    } catch (...) {
        reader.Abandon(); // the threads stop before the folders are closed
        throw;
    }
    if (reader.Cancelled())
        return;
    for (const auto& [where, why] : folders.Errors(path))
        builder.Fail(where, why);
}

} // namespace

Progress ReadProgress(const std::vector<std::string>& paths) {
    ReadingControl control;
    return ReadProgress(paths, control);
}

Progress ReadProgress(const std::vector<std::string>& paths, ReadingControl& control) {
    return ReadProgress(paths, control, {});
}

Progress ReadProgress(const std::vector<std::string>& paths, ReadingControl& control,
                      ProgressFilter filter) {
    ProgressBuilder builder(std::move(filter));
    {
        Reader reader(builder, control);
        std::vector<bool> folder(paths.size());
        size_t files = 0;
        for (size_t p = 0; p < paths.size(); ++p)
            files += (folder[p] = IsFolder(paths[p])) ? 0 : 1;
        reader.Expect(files);
        for (size_t p = 0; p < paths.size() && !reader.Cancelled(); ++p) {
            if (folder[p])
                ReadFolderGiven(reader, builder, paths[p]);
            else
                reader.Push(paths[p], false);
        }
        reader.Drain();
        reader.ReportEnd();
    }
    return std::move(builder).Finish();
}

} // namespace pelmora
