// How the stage is asked for a backdrop.
#pragma once

#include <cstdint>

#include "platform/win32/gdi_types.h"

class CMoxCanvas;
struct BitmapSpec;

// The stage refuses Area and Picture. Any number beyond these four asks for no backdrop at all.
enum class BackdropKind {
    StageSource = 0,  // as large as the stage, and a copy of its backdrop source
    Area = 1,
    Picture = 2,
    Canvas = 3,  // on the record's rectangle and canvas
};

struct BackdropRecord {
    BackdropKind kind = BackdropKind::StageSource;
    RECT rect{};
    bool buffered = false;  // whether a picture needs a canvas
    CMoxCanvas* canvas = nullptr;
    bool copy = false;
};

// The bytes of the canvas that a record's backdrop would allocate, at `spec`'s depth; 0 for none.
// The first takes every size from `spec`. The second knows only StageSource and Area, and takes
// an Area's size from its record.
std::int64_t BackdropByteSize(const BackdropRecord& record, const BitmapSpec& spec);
std::int64_t BackdropAreaByteSize(const BackdropRecord& record, const BitmapSpec& spec);
