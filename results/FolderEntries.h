#pragma once
// The one rule by which a folder given to a reader (the progress window, pelmora-review) stands
// for the files in it:
//
// - a name starting with '.' is passed over: a hidden file, or the temporary file of a write in
//   progress;
// - a regular file is kept whatever its name, for the reader to judge by what it holds;
// - anything else (a link, a subfolder, a device, a pipe) is kept only when it is named as the
//   kind of file being read: a log planted as a link is then named with the reason it cannot be
//   read, rather than lost in silence. Otherwise it is passed over, as a subfolder is.
//
// The names come in byte order, which for results logs is date order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/Errors.h"

namespace pelmora {

struct FolderEntries {
    std::string prefix; // the folder with a '/' at its end
    // The names one after another, each ended by '\0': a folder of 100,000 logs is one
    // allocation rather than 100,000 strings.
    std::string names;
    std::vector<uint32_t> sorted;     // where each name starts in names, in byte order
    std::optional<ErrorReport> error; // why the folder could not be read (to its end)

    size_t Count() const { return sorted.size(); }
    std::string_view Name(size_t i) const { return names.data() + sorted[i]; }
    std::string Path(size_t i) const { return prefix + (names.data() + sorted[i]); }
};

// Whether a file name (without a folder) is one of the kind being read.
using NameTest = bool (*)(std::string_view fileName);

// The entries of the folder by the rule above; what was read before an error is kept.
FolderEntries ReadFolder(const std::string& folder, NameTest namedAsKind);

// Whether the path names a folder, or a link to one.
bool IsFolder(const std::string& path);

} // namespace pelmora
