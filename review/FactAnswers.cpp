/*
 * Keeps a short run of answers, in the object itself while they fit and otherwise in an owned heap
 * block whose address lies over the same bytes. The capacity alone tells which form holds, so
 * bytes and capacity must change together. Appending goes through insert, the one place that
 * grows; Release frees the block and returns to the empty inline form.
 */
#include "review/FactAnswers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "review/FactStats.h"

namespace pelmora {

FactAnswers::FactAnswers(std::initializer_list<FactAnswer> answers) {
    for (const FactAnswer& a : answers)
        push_back(a);
}

FactAnswers::FactAnswers(const FactAnswers& other) {
    for (const FactAnswer& a : other)
        push_back(a);
}

FactAnswers::FactAnswers(FactAnswers&& other) noexcept
    : m_size(other.m_size), m_capacity(other.m_capacity) {
    std::memcpy(static_cast<void*>(m_inline), other.m_inline,
                sizeof m_inline); // the answers, or the block's address
    // Left empty and inline, the source no longer owns the block, so its destructor cannot free it
    // a second time.
    other.m_size = 0;
    other.m_capacity = kInline;
}

FactAnswers& FactAnswers::operator=(const FactAnswers& other) {
    // The copy is complete before anything here is released: if an allocation throws, the old
    // answers remain.
    if (this != &other)
        *this = FactAnswers(other);
    return *this;
}

FactAnswers& FactAnswers::operator=(FactAnswers&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(static_cast<void*>(m_inline), other.m_inline, sizeof m_inline);
        m_size = std::exchange(other.m_size, uint8_t{0});
        m_capacity = std::exchange(other.m_capacity, uint8_t{kInline});
    }
    return *this;
}

FactAnswers::~FactAnswers() {
    Release();
}

FactAnswer* FactAnswers::Heap() const {
    FactAnswer* block;
    std::memcpy(&block, static_cast<const void*>(m_inline), sizeof block);
    return block;
}

void FactAnswers::Release() {
    if (OnHeap())
        delete[] Heap();
    m_size = 0;
    m_capacity = kInline;
}

void FactAnswers::insert(const FactAnswer* at, FactAnswer answer) {
    // Taken as an index first, because growing may free the storage that at points into.
    const size_t index = static_cast<size_t>(at - begin());
    if (m_size == m_capacity) {
        // The count is a uint8_t: one more than 255 would wrap to 0.
        if (m_size == 255)
            throw std::length_error("more answers than a fact keeps");
        // Doubling, but stopping at the kept number, where a fact asked often settles.
        size_t grown = std::min<size_t>(size_t{m_capacity} * 2, 255);
        if (m_size < FactStats::kKeptAnswers)
            grown = std::min(grown, FactStats::kKeptAnswers);
        auto* block = new FactAnswer[grown];
        std::copy(begin(), end(), block);
        // Release zeroes the size, so it is saved; the address may overwrite inline answers, so
        // they are copied out first.
        const uint8_t size = m_size;
        Release();
        std::memcpy(static_cast<void*>(m_inline), &block, sizeof block);
        m_size = size;
        m_capacity = static_cast<uint8_t>(grown);
    }
    FactAnswer* data = Data();
    std::copy_backward(data + index, data + m_size, data + m_size + 1);
    data[index] = answer;
    ++m_size;
}

// The capacity stays, so a block is kept even when the remaining answers would fit inline.
void FactAnswers::erase(const FactAnswer* at) {
    FactAnswer* data = Data();
    const size_t index = static_cast<size_t>(at - data);
    std::copy(data + index + 1, data + m_size, data + index);
    --m_size;
}

} // namespace pelmora
