#include "engine/sprites/backdrop_record.h"

#include "toolkit/graphics/bitmap_spec.h"

namespace {

std::int64_t CanvasByteSize(const RECT& rect, int depth) {
    return IsEmpty(rect) ? 0 : DibByteSize({.depth = depth, .rect = rect});
}

}  // namespace

std::int64_t BackdropByteSize(const BackdropRecord& record, const BitmapSpec& spec) {
    const bool allocates = record.kind == BackdropKind::StageSource ||
                           (record.kind == BackdropKind::Picture && record.buffered) ||
                           (record.kind == BackdropKind::Canvas && record.copy);
    return allocates ? CanvasByteSize(spec.rect, spec.depth) : 0;
}

std::int64_t BackdropAreaByteSize(const BackdropRecord& record, const BitmapSpec& spec) {
    switch (record.kind) {
    case BackdropKind::StageSource:
        return CanvasByteSize(spec.rect, spec.depth);
    case BackdropKind::Area:
        return CanvasByteSize(record.rect, spec.depth);
    default:
        return 0;
    }
}
