#include "framework/tree/image_item.h"

#include "framework/tree/drawing.h"
#include "toolkit/cels/graphic.h"

CMoxImageItem::CMoxImageItem(const CMoxResRef& normal, const CMoxResRef& selected)
    : m_normal(normal.id != 0 ? normal.LoadCel() : nullptr),
      m_selected(selected.id != 0 ? selected.LoadCel() : nullptr) {}

CMoxImageItem::~CMoxImageItem() = default;

void CMoxImageItem::Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) {
    if (CMoxGraphic* image = selected && m_selected ? m_selected.get() : m_normal.get())
        DrawCentered(canvas, rect, *image);
    if (selected && !m_selected)
        InvertRect(GetCanvasDC(canvas), &rect);
}
