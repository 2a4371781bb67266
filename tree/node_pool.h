// Fixed-size blocks for the nodes of decision trees.
//
// A letter-to-phone model has tens of thousands of nodes of two sizes, all
// made while reading and all freed together. A pool carves blocks out of
// 64 KiB slabs and keeps freed blocks on a list for the next tree, so a node
// costs a pointer bump instead of a trip through malloc, and carries no
// allocator header. Slabs are kept for the life of the process. Blocks may
// be freed in any order. Single-threaded, like the symbol table.
//
// Under AddressSanitizer every block is a separate allocation instead, so
// the sanitizer still sees each node's leaks, overflows and reuse.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class NodePool {
 public:
  explicit NodePool(size_t blockSize);
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  void* allocate();
  void release(void* block);

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr size_t kSlabBytes = 64 * 1024;

  void* carve();

  size_t blockSize_;
  FreeBlock* free_ = nullptr;  // blocks released and not yet reused
  std::byte* next_ = nullptr;  // the unused rest of the newest slab
  std::byte* end_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

// The pool for nodes of type `Node`; never destroyed, so a tree held in a
// static object can still be freed while the process exits.
template <typename Node>
NodePool& nodePool() {
  static NodePool& pool = *new NodePool(sizeof(Node));
  return pool;
}

// A node's block from its pool; a size other than the node's own (a class
// derived from it) comes from the global heap. For class-specific operator
// new and delete.
template <typename Node>
void* allocateNode(size_t size) {
  return size == sizeof(Node) ? nodePool<Node>().allocate() : ::operator new(size);
}

template <typename Node>
void releaseNode(void* node, size_t size) {
  if (size == sizeof(Node)) return nodePool<Node>().release(node);
  ::operator delete(node);
}
