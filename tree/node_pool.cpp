#include "tree/node_pool.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlainAllocation = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPlainAllocation = true;
#else
constexpr bool kPlainAllocation = false;
#endif
#else
constexpr bool kPlainAllocation = false;
#endif

// Blocks are aligned as operator new aligns, whatever their size.
constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

size_t roundUp(size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

}  // namespace

NodePool::NodePool(size_t blockSize)
    : blockSize_(roundUp(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize)) {}

void* NodePool::allocate() {
  if constexpr (kPlainAllocation) return ::operator new(blockSize_);
  if (free_ == nullptr) return carve();
  FreeBlock* block = free_;
  free_ = block->next;
  return block;
}

void NodePool::release(void* block) {
  if constexpr (kPlainAllocation) return ::operator delete(block);
  free_ = new (block) FreeBlock{free_};
}

// A fresh block from the newest slab, starting a slab when it is used up.
void* NodePool::carve() {
  if (static_cast<size_t>(end_ - next_) < blockSize_) {
    slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabBytes));
    next_ = slabs_.back().get();
    end_ = next_ + kSlabBytes;
  }
  void* block = next_;
  next_ += blockSize_;
  return block;
}
