/*
 * Plain pixel arithmetic: each result depends on the arguments alone.
 */
#include "FormLayout.h"

#include <algorithm>

int CentredStart(int first, int available, int length) {
    return first + std::max(0, (available - length) / 2);
}

ScrollBarsShown ScrollBarsFor(Extent needed, Extent client, Extent bars) {
    const bool across = needed.width > client.width;
    const bool down = needed.height > client.height - (across ? bars.height : 0);
    // Needing 95x120 in 100x100 with bars of 10, the height brings the vertical bar, which leaves
    // 90 of width, so both show.
    return {.horizontal = needed.width > client.width - (down ? bars.width : 0), .vertical = down};
}

int OffsetShowing(int offset, int first, int past, int view) {
    // The near edge is applied last, so it wins over the far one.
    return std::min(std::max(offset, past - view), first);
}
