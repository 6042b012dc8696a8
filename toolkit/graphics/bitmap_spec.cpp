#include "toolkit/graphics/bitmap_spec.h"

#include "toolkit/formats/dib_view.h"

std::int64_t DibByteSize(const BitmapSpec& spec, int* refused) {
    constexpr int kRowBytesLimit = 16382;
    const std::int64_t rowBytes = RowBytes(std::int64_t{RectWidth(spec.rect)} * spec.depth);
    if (rowBytes < kRowBytesLimit)
        return rowBytes * RectHeight(spec.rect);
    if (refused)
        *refused = 0;
    return 0;
}

Status MakeBitmapSpecCanvas(const BitmapSpec& spec, std::unique_ptr<CMoxOffscreenCanvas>& canvas) {
    canvas = std::make_unique<CMoxOffscreenCanvas>();
    const Status status = canvas->Create(spec.rect, spec.palette, spec.depth);
    if (Failed(status))
        canvas.reset();
    return status;
}
