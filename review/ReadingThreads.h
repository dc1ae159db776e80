#pragma once
// How many threads read a set of files, for pelmora-review and the progress window alike.
namespace pelmora {

// The processors this process may run on, at most four: past that the kernel's opens and
// reads of small files gain nothing, and a shared machine keeps its other processors.
unsigned ReadingThreads();

} // namespace pelmora
