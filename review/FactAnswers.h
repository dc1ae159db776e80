#pragma once
// A fact's latest answers, held in place while they are few: millions of facts are kept.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace pelmora {

// One answer to a fact, in the fact's history.
struct FactAnswer {
    uint32_t ms = 0;        // the answer time, without the stored extra millisecond
    uint32_t drill : 31 {}; // index into Progress::drills
    uint32_t wrong : 1 {};
};

// A fact's latest answers, oldest first: up to kInline of them held in place, more in a block of
// their own. Most facts have few answers, and millions of facts are kept: no heap block and no
// pointer's alignment for them.
class FactAnswers {
public:
    static constexpr size_t kInline = 3;

    FactAnswers() = default;
    FactAnswers(std::initializer_list<FactAnswer> answers);
    FactAnswers(const FactAnswers& other);
    FactAnswers(FactAnswers&& other) noexcept;
    FactAnswers& operator=(const FactAnswers& other);
    FactAnswers& operator=(FactAnswers&& other) noexcept;
    ~FactAnswers();

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    FactAnswer* begin() { return Data(); }
    FactAnswer* end() { return Data() + m_size; }
    const FactAnswer* begin() const { return Data(); }
    const FactAnswer* end() const { return Data() + m_size; }
    FactAnswer& operator[](size_t i) { return Data()[i]; }
    const FactAnswer& operator[](size_t i) const { return Data()[i]; }
    const FactAnswer& front() const { return Data()[0]; }
    const FactAnswer& back() const { return Data()[m_size - 1]; }

    void push_back(FactAnswer answer) { insert(end(), answer); }
    void insert(const FactAnswer* at, FactAnswer answer);
    void erase(const FactAnswer* at);

private:
    bool OnHeap() const { return m_capacity > kInline; }
    FactAnswer* Heap() const;
    FactAnswer* Data() { return OnHeap() ? Heap() : m_inline; }
    const FactAnswer* Data() const { return OnHeap() ? Heap() : m_inline; }
    void Release();

    // In place, or the block's address (memcpy'd, so that the class keeps FactAnswer's
    // alignment of 4).
    FactAnswer m_inline[kInline];
    uint8_t m_size = 0;
    uint8_t m_capacity = kInline;
};

} // namespace pelmora
