// ReadProgress (review/Progress.h): the files are read a batch at a time on a few threads and
// added in the order listed.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "results/Errors.h"
#include "results/FolderEntries.h"
#include "results/ResultsLog.h"
#include "review/Progress.h"
#include "review/ProgressBuilder.h"

namespace pelmora {

namespace {

// Reading the files is nearly all the work, and the kernel opens, locks and reads files in
// parallel; a bounded batch keeps the memory flat however many logs a folder holds.
class BatchReader {
public:
    explicit BatchReader(ProgressBuilder& builder) : m_builder(builder) {}

    void Push(std::string path, bool inFolder) {
        m_files.push_back({std::move(path), inFolder});
        if (m_files.size() == kBatch)
            Flush();
    }

    void Flush() {
        std::vector<ResultsLogRead> reads(m_files.size());
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i; (i = next++) < m_files.size();) {
                try {
                    reads[i] = ReadResultsLog(m_files[i].path);
                } catch (const std::bad_alloc&) {
                    reads[i] = {}; // this file's failure, said as such below
                    reads[i].error = CFileException(ENOMEM, m_files[i].path).Report();
                } catch (...) {
                    reads[i] = {}; // cannot be read, and says so below
                }
            }
        };
        const size_t threads = std::min<size_t>(
            std::clamp(std::thread::hardware_concurrency(), 1u, 8u), (m_files.size() + 63) / 64);
        std::vector<std::thread> pool;
        try {
            pool.reserve(threads);
            for (size_t t = 1; t < threads; ++t)
                pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads (none, under a tight process limit): the rest is done here.
        } catch (const std::bad_alloc&) {
        }
        work();
        for (std::thread& t : pool)
            t.join();
        for (size_t i = 0; i < m_files.size(); ++i)
            m_builder.Add(m_files[i].path, reads[i], m_files[i].inFolder);
        m_files.clear();
    }

private:
    static constexpr size_t kBatch = 1024;
    struct File {
        std::string path;
        bool inFolder;
    };
    ProgressBuilder& m_builder;
    std::vector<File> m_files;
};

} // namespace

Progress ReadProgress(const std::vector<std::string>& paths) {
    ProgressBuilder builder;
    {
        BatchReader reader(builder);
        for (const std::string& path : paths) {
            if (!IsFolder(path)) {
                reader.Push(path, false);
                continue;
            }
            // In name order, which is date order: each fact's latest answers are then a matter
            // of appending.
            const FolderEntries entries = ReadFolder(path, IsResultsLogName);
            for (size_t i = 0; i < entries.Count(); ++i)
                reader.Push(entries.Path(i), true);
            if (entries.error) {
                reader.Flush(); // failures stay in the order given
                builder.Fail(path, entries.error->Text());
            }
        }
        reader.Flush();
    }
    return std::move(builder).Finish();
}

} // namespace pelmora
