#include "framework/tree/image_item.h"

#include "framework/tree/drawing.h"
#include "toolkit/cels/graphic.h"

CMoxImageItem::CMoxImageItem(const CMoxResRef& normal, const CMoxResRef& selected)
    : normal_(normal.id != 0 ? normal.LoadCel() : nullptr),
      selected_(selected.id != 0 ? selected.LoadCel() : nullptr) {}

CMoxImageItem::~CMoxImageItem() = default;

void CMoxImageItem::Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) {
    if (CMoxGraphic* image = selected && selected_ ? selected_.get() : normal_.get())
        DrawCentered(canvas, rect, *image);
    if (selected && !selected_)
        InvertRect(GetCanvasDC(canvas), &rect);
}
