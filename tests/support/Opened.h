#pragma once
// Waiting for another process or thread to have a file open: its descriptors are looked at in
// /proc, by the file they lead to (not by its name, which a test may rename meanwhile). A race
// that needs the other side to hold the old file is then tested on any machine, however slow.
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace pelmora::test {

// How many descriptors of the process lead to the file that path names now.
inline int DescriptorsOn(pid_t pid, const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0)
        return 0;
    std::error_code ec;
    int count = 0;
    const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) == 0 && st.st_dev == file.st_dev &&
            st.st_ino == file.st_ino)
            ++count;
    }
    return count;
}

// Until the process holds at least count descriptors on the file; false after a minute, so that
// a broken test fails rather than hangs.
inline bool WaitForDescriptors(pid_t pid, const std::string& path, int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (DescriptorsOn(pid, path) < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace pelmora::test
