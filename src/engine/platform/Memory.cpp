/*
 * Has glibc's allocator give its free pages back on request.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Engine {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace Engine
