#include <iostream>
#include <string>
#include <vector>

#include "tools/Review.h"

int main(int argc, char** argv) {
    // Output goes through cout's own buffer; each file's part is written as it is made.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return pelmora::RunReview(args, std::cout, std::cerr);
}
