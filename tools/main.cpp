#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/FdOutput.h"
#include "tools/Review.h"

int main(int argc, char** argv) {
    // A closed pipe (| head) must end the run with the status the help gives, 1, not kill it:
    // a write then fails with EPIPE, which the output reports as not whole.
    std::signal(SIGPIPE, SIG_IGN);
    // Output goes through a buffer of its own that keeps why a write failed; each file's part
    // is written as it is made.
    pelmora::FdOutputBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return pelmora::RunReview(args, out, std::cerr);
    } catch (const std::bad_alloc&) {
        // Said, not an abort: the output so far is not whole.
        std::cerr << "pelmora-review: not enough memory\n";
        return 1;
    }
}
