// Lets the software blitters draw on a port as GDI would: inside its clipping region.
#pragma once

#include "toolkit/blit/surfaces.h"
#include "toolkit/core/port.h"

// The bits of the port's DIB section, with all that GDI has drawn so far. Empty when it has none.
ByteSpan PortPixels(const CMoxPort& port);

// Where the viewport puts logical (0, 0) on the port's bitmap.
POINT PortOrigin(const CMoxPort& port);

// Draws a BI_RGB or BI_RLE8 image, the latter at its own size. `to` counts in the pixels of the
// port's bitmap. False when the port has no bits, or none that such an image can be drawn on.
bool BlitToPort(const CMoxPort& port, const RECT& to, const BlitSource& source, const RECT& from,
                int key);
