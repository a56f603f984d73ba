/*
 * Has the C allocator release free heap memory, keeping no top padding.
 */
#include "foundation/extensions/GCUtils.h"

#include <malloc.h>

namespace foundation::GCUtils {

void ForceGCWithLOH() { malloc_trim(0); }

} // namespace foundation::GCUtils
