#include "tests/engine/senseless/watched_heap.h"

#include <algorithm>
#include <atomic>
#include <new>

#include <malloc.h>

namespace {

constexpr unsigned char kFreedByte = 0xDD;

std::atomic<int> liveBlocks;

}  // namespace

int LiveHeapBlocks() {
    return liveBlocks;
}

void* operator new(std::size_t size) {
    void* block = malloc(size);
    if (!block)
        throw std::bad_alloc{};
    ++liveBlocks;
    return block;
}

void operator delete(void* block) noexcept {
    if (!block)
        return;
    std::fill_n(static_cast<volatile unsigned char*>(block), _msize(block), kFreedByte);
    --liveBlocks;
    free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
