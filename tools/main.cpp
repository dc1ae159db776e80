#include <iostream>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/FdOutput.h"
#include "tools/Review.h"

int main(int argc, char** argv) {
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
