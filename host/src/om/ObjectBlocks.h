// The memory of the platform's small objects: facades and extensions are made for one look-up and
// freed after it, several times an event. Blocks of each size (by sixteen bytes, up to 256) are
// kept on a list of the thread's and given again, carved from a range of the address space reserved
// once; what is larger, or comes when a size's range is used up, goes to the global allocator. A
// block is told by its address, so that an object made with the global allocator may be freed
// here. Under the address sanitizer, every block is the global allocator's, so that it still
// checks these objects.
#pragma once

#include <cstddef>

void* QARTakeObjectBlock(std::size_t size);
void QARGiveBackObjectBlock(void* block);
