// ReadProgress (review/Progress.h): the files are read a batch at a time on a few threads and
// added in the order listed.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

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
    ~BatchReader() { Flush(); }

    void Push(std::string path) {
        m_paths.push_back(std::move(path));
        if (m_paths.size() == kBatch)
            Flush();
    }

    void Flush() {
        std::vector<ResultsLogRead> reads(m_paths.size());
        std::atomic<size_t> next{0};
        const auto work = [&] {
            for (size_t i; (i = next++) < m_paths.size();) {
                try {
                    reads[i] = ReadResultsLog(m_paths[i]);
                } catch (...) {
                    reads[i] = {}; // cannot be read, and says so below
                }
            }
        };
        const size_t threads = std::min<size_t>(
            std::clamp(std::thread::hardware_concurrency(), 1u, 8u), (m_paths.size() + 63) / 64);
        std::vector<std::thread> pool;
        for (size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& t : pool)
            t.join();
        for (size_t i = 0; i < m_paths.size(); ++i)
            m_builder.Add(m_paths[i], reads[i]);
        m_paths.clear();
    }

private:
    static constexpr size_t kBatch = 1024;
    ProgressBuilder& m_builder;
    std::vector<std::string> m_paths;
};

} // namespace

Progress ReadProgress(const std::vector<std::string>& paths) {
    ProgressBuilder builder;
    {
        BatchReader reader(builder);
        for (const std::string& path : paths) {
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec)) {
                // In date order, which keeps each fact's latest answers a matter of appending;
                // the names are held packed, not as 100,000 strings.
                std::string names;
                std::vector<std::pair<int64_t, uint32_t>> order; // stamp, offset in names
                for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end;
                     it.increment(ec)) {
                    const std::string name = it->path().filename().string();
                    if (const std::optional<LogName> log = ParseLogName(name)) {
                        order.emplace_back(log->stamp, static_cast<uint32_t>(names.size()));
                        names += name;
                        names += '\0';
                    }
                }
                std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
                    return a.first != b.first
                               ? a.first < b.first
                               : std::strcmp(names.data() + a.second, names.data() + b.second) < 0;
                });
                const std::string prefix = path.back() == '/' ? path : path + '/';
                for (const auto& [stamp, offset] : order)
                    reader.Push(prefix + (names.data() + offset));
                if (ec) {
                    reader.Flush();
                    builder.Fail(path, ec.message());
                }
            } else if (ParseLogName(path)) {
                reader.Push(path);
            } else {
                reader.Flush(); // failures stay in the order given
                builder.Add(path);
            }
        }
    }
    return std::move(builder).Finish();
}

} // namespace pelmora
