#pragma once
// Access rights do not hold for root, and the suite may run as root: a check of them then runs
// in a child process as the user "nobody" (or another unprivileged user, where two are needed).
#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmora::test {

struct Unprivileged {
    std::string failure; // what the check said went wrong; empty when it passed
    std::string skipped; // why it could not run as an unprivileged user here
};

// Runs check (which returns an empty text when it passes, else what went wrong) in a child
// process, as user ("nobody" unless told) when this process is root. Whatever check uses must
// be open to others.
inline Unprivileged RunUnprivileged(const std::function<std::string()>& check,
                                    const char* user = "nobody") {
    int fds[2];
    if (::pipe(fds) != 0)
        return {{}, std::string("no pipe: ") + std::strerror(errno)};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string verdict;
        int code = 0;
        if (::geteuid() == 0) {
            const passwd* account = ::getpwnam(user);
            if (!account) {
                verdict = std::string("there is no user ") + user;
                code = 2;
            } else if (::setgroups(0, nullptr) != 0 || ::setgid(account->pw_gid) != 0 ||
                       ::setuid(account->pw_uid) != 0) {
                verdict =
                    std::string("root cannot become ") + user + " here: " + std::strerror(errno);
                code = 2;
            }
        }
        if (code == 0) {
            verdict = check();
            code = verdict.empty() ? 0 : 1;
        }
        (void)!::write(fds[1], verdict.data(), verdict.size());
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return {{}, "no child process"};
    if (!WIFEXITED(status))
        return {"the check's process died", {}};
    if (WEXITSTATUS(status) == 2)
        return {{}, text};
    return {WEXITSTATUS(status) == 0 ? std::string() : text, {}};
}

} // namespace pelmora::test
