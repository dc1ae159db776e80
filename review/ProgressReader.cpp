// ReadProgress (review/Progress.h, review/ProgressReader.h): the files are read a batch at a
// time on a few threads and added in the order listed.
#include "review/ProgressReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "results/Errors.h"
#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/ProgressBuilder.h"
#include "review/ReadingThreads.h"

namespace pelmora {

namespace {

// Reading the files is nearly all the work, and the kernel opens, locks and reads files in
// parallel; a bounded batch keeps the memory flat however many logs a folder holds. While a
// batch is read, the one before it is added to the aggregate: adding is a third of the work,
// and it can be done only in order, on one thread.
class BatchReader {
public:
    BatchReader(ProgressBuilder& builder, ReadingControl& control)
        : m_builder(builder), m_control(control) {}

    // A folder's file is opened by its name in the folder's descriptor, which stays open until
    // the batch is drained.
    void Push(std::string path, bool inFolder, int folder = -1, size_t nameAt = 0) {
        m_files.push_back({std::move(path), inFolder, folder, nameAt});
        if (m_files.size() == kBatch)
            Flush();
    }

    // Every file pushed is read and added.
    void Drain() {
        Flush();
        AddRead();
    }

    // Reads the files pushed, adding the batch read before meanwhile.
    void Flush() {
        Batch batch;
        batch.files = std::move(m_files);
        m_files.clear();
        batch.reads.resize(batch.files.size());
        // Every index handed out is read to its end, so the files read are the first `next`.
        std::atomic<size_t> next{0};
        const auto work = [&] {
            try {
                for (size_t i; !Cancelled() && (i = next++) < batch.files.size();) {
                    const File& file = batch.files[i];
                    const std::string& path = file.path;
                    try {
                        batch.reads[i] =
                            file.folder >= 0
                                ? ReadResultsLog(file.folder, path.c_str() + file.nameAt, path)
                                : ReadResultsLog(path);
                    } catch (const std::bad_alloc&) {
                        batch.reads[i] = {}; // this file's failure, said as such below
                        batch.reads[i].error = CFileException(ENOMEM, path).Report();
                    } catch (...) {
                        batch.reads[i] = {}; // cannot be read, and says so below
                    }
                    MaybeReport(++m_done);
                }
            } catch (...) {
                Fail(std::current_exception()); // the report failed (no memory for it)
            }
        };
        // One thread more while the caller adds the batch before, and then reads along.
        const size_t threads = std::min<size_t>(
            ReadingThreads() + 1, (batch.files.size() + 63) / 64 + (m_read.read > 0 ? 1 : 0));
        std::vector<std::thread> pool;
        try {
            pool.reserve(threads);
            for (size_t t = 1; t < threads; ++t)
                pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads (none, under a tight process limit): the rest is done here.
        } catch (const std::bad_alloc&) {
        }
        try {
            AddRead();
        } catch (...) {
            Fail(std::current_exception());
        }
        work();
        for (std::thread& t : pool)
            t.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
        batch.read = std::min(next.load(), batch.files.size());
        m_read = std::move(batch);
    }

    // More files to read, as a folder's listing tells: the caller hears the new total at once.
    void Expect(size_t files) {
        const std::lock_guard lock(m_reporting);
        m_total += files;
        Report(m_done);
    }

    bool Cancelled() const {
        return m_failed.load(std::memory_order_relaxed) ||
               m_control.cancel.load(std::memory_order_relaxed);
    }

    // Whichever thread reaches the next step reports, one at a time: a thread that finds
    // another reporting reads on. The total changes only between batches.
    void MaybeReport(size_t done) {
        if (done < m_nextReport.load(std::memory_order_relaxed))
            return;
        const std::unique_lock lock(m_reporting, std::try_to_lock);
        if (lock && done >= m_nextReport.load(std::memory_order_relaxed))
            Report(done);
    }

    void ReportEnd() {
        const std::lock_guard lock(m_reporting);
        if (m_control.report)
            m_control.report(m_done, m_total);
    }

private:
    static constexpr size_t kBatch = 1024;
    struct File {
        std::string path;
        bool inFolder;
        int folder; // the folder's descriptor, or -1 to open the path
        size_t nameAt;
    };
    struct Batch {
        std::vector<File> files;
        std::vector<ResultsLogRead> reads;
        size_t read = 0; // the first files, read; the others were not, for a cancel
    };

    // The batch read last, into the aggregate in its order.
    void AddRead() {
        for (size_t i = 0; i < m_read.read; ++i)
            m_builder.Add(m_read.files[i].path, m_read.reads[i], m_read.files[i].inFolder);
        m_read = {};
    }

    void Fail(std::exception_ptr failure) {
        const std::lock_guard lock(m_reporting);
        if (!m_failure)
            m_failure = std::move(failure);
        m_failed = true;
    }

    ProgressBuilder& m_builder;
    ReadingControl& m_control;
    std::vector<File> m_files;
    Batch m_read;
    std::atomic<size_t> m_done{0};
    std::atomic<bool> m_failed{false};
    std::mutex m_reporting; // held while the caller's report runs
    std::exception_ptr m_failure;
    size_t m_total = 0;
    std::atomic<size_t> m_nextReport{1};

    // Under m_reporting.
    void Report(size_t done) {
        m_nextReport = done + std::max<size_t>(1, m_total / 100);
        if (m_control.report)
            m_control.report(done, m_total);
    }
};

} // namespace

Progress ReadProgress(const std::vector<std::string>& paths) {
    ReadingControl control;
    return ReadProgress(paths, control);
}

Progress ReadProgress(const std::vector<std::string>& paths, ReadingControl& control) {
    ProgressBuilder builder;
    {
        BatchReader reader(builder, control);
        std::vector<bool> folder(paths.size());
        size_t files = 0;
        for (size_t p = 0; p < paths.size(); ++p)
            files += (folder[p] = IsFolder(paths[p])) ? 0 : 1;
        reader.Expect(files);
        for (size_t p = 0; p < paths.size() && !reader.Cancelled(); ++p) {
            const std::string& path = paths[p];
            if (!folder[p]) {
                reader.Push(path, false);
                continue;
            }
            // In name order, which is date order: each fact's latest answers are then a matter
            // of appending.
            const FolderEntries entries = ReadFolder(path, IsResultsLogName);
            entries.ReadOnce(); // the names' memory goes as the aggregate grows
            reader.Expect(entries.Count());
            for (size_t i = 0; i < entries.Count() && !reader.Cancelled(); ++i)
                reader.Push(entries.Path(i), true, entries.folder.Get(), entries.prefix.size());
            reader.Drain(); // before the folder is closed; failures stay in the order given
            if (entries.error && !reader.Cancelled())
                builder.Fail(path, entries.error->Text());
        }
        reader.Drain();
        reader.ReportEnd();
    }
    return std::move(builder).Finish();
}

} // namespace pelmora
