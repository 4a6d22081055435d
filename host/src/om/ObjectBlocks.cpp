#include "ObjectBlocks.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kSizes = 16;                           // blocks of 16 to 256 bytes
constexpr std::size_t kRangeOfASize = std::size_t(1) << 26;  // 64 MB of addresses a size

// The reserved range (null when it could not be reserved) and, for each size, the next block never
// given yet.
struct Ranges {
  char* base = nullptr;
  std::array<std::atomic<std::size_t>, kSizes> carved{};
  Ranges() {
    void* reserved = mmap(nullptr, kSizes * kRangeOfASize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved != MAP_FAILED) base = static_cast<char*>(reserved);
  }
};

Ranges& ranges() {
  // Never unmapped: objects may be freed after the statics at the process's exit.
  static Ranges* made = new Ranges;
  return *made;
}

struct FreeBlock {
  FreeBlock* next;
};
thread_local std::array<FreeBlock*, kSizes> freeBlocks{};

}  // namespace

void* QARTakeObjectBlock(std::size_t size) {
  const std::size_t sizeIndex = size == 0 ? 0 : (size - 1) / kGrain;
  if (!kKeepBlocks || sizeIndex >= kSizes) return ::operator new(size);
  if (FreeBlock* block = freeBlocks[sizeIndex]) {
    freeBlocks[sizeIndex] = block->next;
    return block;
  }
  Ranges& r = ranges();
  const std::size_t blockSize = (sizeIndex + 1) * kGrain;
  if (r.base) {
    const std::size_t offset = r.carved[sizeIndex].fetch_add(blockSize, std::memory_order_relaxed);
    if (offset + blockSize <= kRangeOfASize) return r.base + sizeIndex * kRangeOfASize + offset;
  }
  return ::operator new(size);
}

void QARGiveBackObjectBlock(void* block) {
  if (!block) return;
  char* const base = kKeepBlocks ? ranges().base : nullptr;
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  const auto from = reinterpret_cast<std::uintptr_t>(base);
  if (!base || at < from || at >= from + kSizes * kRangeOfASize) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeIndex = (at - from) / kRangeOfASize;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = freeBlocks[sizeIndex];
  freeBlocks[sizeIndex] = freed;
}
