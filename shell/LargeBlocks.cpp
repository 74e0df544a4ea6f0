#include "shell/LargeBlocks.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  // glibc maps large blocks apart and unmaps them when freed, but each time it frees one it raises
  // that size limit to the block's size. After the first window closes, the pixel buffers of the
  // next windows come from the heap, whose freed pages stay resident. Setting the limit (to its
  // default) turns that rise off.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
