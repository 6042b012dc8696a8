#include "framework/parts/list_part.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "framework/tree/drawing.h"
#include "toolkit/cels/graphic.h"

std::unique_ptr<CMoxPart> CMoxListInfo::CreatePart() const {
    return std::make_unique<CMoxListPart>(*this);
}

CMoxListPart::CMoxListPart(const CMoxListInfo& info) : CMoxPart(info) {
    SetCellSize(info.cell);
    if (info.selectionFill.GetKind() == CMoxFill::Kind::Cel)
        m_selectionCel = info.selectionFill.GetResRef().LoadCel();
}

CMoxListPart::~CMoxListPart() = default;

int CMoxListPart::AddItem(std::unique_ptr<CMoxListItem> item) {
    return AddItem(m_owned.emplace_back(std::move(item)).get());
}

int CMoxListPart::AddItem(CMoxListItem* item) {
    const int index = GetItemCount();
    m_items.push_back(item);
    // Most items of a long list arrive out of sight, and must not cost a call to Windows each.
    if (IsItemVisible(index))
        Invalidate();
    return index;
}

CMoxListPart::OwnedItems CMoxListPart::RemoveAllItems() {
    const WeakRef<CMoxPart> self{this};
    SetSelection(kNoItem, true);
    if (!self)
        return {};

    OwnedItems removed = std::exchange(m_owned, {});
    m_items.clear();
    // A handler may have selected another item meanwhile.
    m_selection = kNoItem;
    Invalidate();
    SetTopIndex(0);
    return removed;
}

void CMoxListPart::DeleteAllItems() {
    std::ignore = RemoveAllItems();
}

void CMoxListPart::SetCellSize(SIZE cell) {
    const RECT& rect = GetInfo().rect;
    const LONG width = std::max(RectWidth(rect), 0);
    const LONG height = std::max(RectHeight(rect), 0);
    cell = {std::max(std::min(cell.cx, width), 1L), std::max(std::min(cell.cy, height), 1L)};
    Info().cell = cell;
    m_columns = width / cell.cx;
    m_rows = height / cell.cy;
    Invalidate();
}

bool CMoxListPart::IsItemVisible(int index) const {
    return HasIndex(index) && index >= m_top && index - m_top < GetPageSize();
}

RECT CMoxListPart::GetItemRect(int index) const {
    if (!IsItemVisible(index))
        return {};
    const int line = (index - m_top) / GetLineLength();
    const int place = (index - m_top) % GetLineLength();
    const POINT grid = Info().columnMajor ? POINT{line, place} : POINT{place, line};
    const SIZE cell = GetCellSize();
    return RectAt({grid.x * cell.cx, grid.y * cell.cy}, cell);
}

RECT CMoxListPart::GetAbsoluteItemRect(int index) const {
    return IsItemVisible(index) ? Moved(GetItemRect(index), GetOrigin().x, GetOrigin().y) : RECT{};
}

int CMoxListPart::ItemFromPoint(POINT point) const {
    if (!Contains(GetAbsoluteRect(), point))
        return kNoItem;
    const int column = (point.x - GetOrigin().x) / GetCellSize().cx;
    const int row = (point.y - GetOrigin().y) / GetCellSize().cy;
    if (column >= m_columns || row >= m_rows)
        return kNoItem;
    const int index =
        m_top + (Info().columnMajor ? m_rows * column + row : m_columns * row + column);
    return HasIndex(index) ? index : kNoItem;
}

bool CMoxListPart::SetSelection(int index, bool force) {
    const auto isChoice = [&] { return index == kNoItem || HasIndex(index); };
    if (!Info().selectable || !isChoice())
        return false;
    if (index == m_selection)
        return true;

    // A handler that does not refuse may still have taken the item away.
    const WeakRef<CMoxPart> self{this};
    if (!force && (Notify(PNF_SELCHANGING) != 0 || !self || !isChoice()))
        return false;
    InvalidateItem(m_selection);
    m_selection = index;
    InvalidateItem(m_selection);
    Notify(PNF_SELCHANGED);
    return true;
}

void CMoxListPart::InvalidateItem(int index) {
    if (IsOnScreen() && IsItemVisible(index))
        InvalidateArea(GetAbsoluteItemRect(index));
}

void CMoxListPart::SetTopIndex(int top) {
    if (GetPageSize() == 0) {
        top = 0;
    } else {
        top = std::max(std::min(top, GetItemCount() - GetPageSize()), 0);
        top -= top % GetLineLength();
    }
    if (top == m_top)
        return;
    m_top = top;
    Invalidate();
    Notify(PNF_SCROLLED);
}

void CMoxListPart::Draw(CMoxCanvas& canvas, const RECT& clip) {
    for (int index = m_top; IsItemVisible(index); ++index) {
        const RECT cell = GetAbsoluteItemRect(index);
        if (IsEmpty(Intersection(cell, clip)))
            continue;
        // What an item drew in another cell would be lost when only that cell is repainted.
        const ClipScope clipped{canvas, cell};
        const bool selected = index == m_selection;
        if (selected)
            DrawSelection(canvas, cell);
        if (CMoxListItem* item = m_items[index])
            item->Draw(canvas, cell, selected);
    }
}

void CMoxListPart::DrawSelection(CMoxCanvas& canvas, const RECT& itemRect) {
    const CMoxFill& fill = Info().selectionFill;
    const POINT offset{itemRect.left - GetOrigin().x, itemRect.top - GetOrigin().y};
    switch (fill.GetKind()) {
    case CMoxFill::Kind::None:
        break;
    case CMoxFill::Kind::Solid:
        DrawSolid(canvas, Intersection(itemRect, GetAbsoluteRect()), fill.GetColor());
        break;
    case CMoxFill::Kind::Frame:
        DrawFrames(canvas, itemRect, fill.GetColor(), fill.GetFrameCount());
        break;
    case CMoxFill::Kind::Image:
        DrawImage(canvas, itemRect, fill.GetImage(), offset);
        break;
    case CMoxFill::Kind::Cel:
        DrawImage(canvas, itemRect, m_selectionCel.get(), offset);
        break;
    }
}

const MessageMap& CMoxListPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxListPart::OnRectChanged>(PN_NOTIFY, PNF_RECTCHANGED),
            On<&CMoxListPart::OnPress>(PN_NOTIFY, PNF_PRESS),
            On<&CMoxListPart::OnClick>(PN_NOTIFY, PNF_CLICK),
            On<&CMoxListPart::OnDblClk>(PN_NOTIFY, PNF_DBLCLK),
            On<&CMoxListPart::OnHome>(PN_COMMAND, PCM_HOME),
            On<&CMoxListPart::OnEnd>(PN_COMMAND, PCM_END),
            On<&CMoxListPart::OnBack>(PN_COMMAND, PCM_BACK),
            On<&CMoxListPart::OnForward>(PN_COMMAND, PCM_FWD),
            On<&CMoxListPart::OnPageBack>(PN_COMMAND, PCM_PAGEBACK),
            On<&CMoxListPart::OnPageForward>(PN_COMMAND, PCM_PAGEFWD),
        },
    };
    return map;
}

void CMoxListPart::OnRectChanged(CMoxEventContext& context) {
    if (IsSourceOf(context))
        SetCellSize(GetCellSize());
}

void CMoxListPart::OnPress(CMoxEventContext& context) {
    CMoxPart::OnPress(context);
    if (!IsSourceOf(context))
        return;
    if (const int index = ItemFromPoint(GetMousePoint()); index != kNoItem)
        SetSelection(index);
}

void CMoxListPart::OnClick(CMoxEventContext& context) {
    CMoxPart::OnClick(context);
    if (IsSourceOf(context) && IsOnSelection(GetPressPoint()) && IsOnSelection(GetMousePoint()))
        Notify(PNF_ITEMCLICK);
}

void CMoxListPart::OnDblClk(CMoxEventContext& context) {
    CMoxPart::OnDblClk(context);
    if (IsSourceOf(context) && IsOnSelection(GetMousePoint()))
        Notify(PNF_ITEMDBLCLK);
}

bool CMoxListPart::IsOnSelection(POINT point) const {
    return m_selection != kNoItem && ItemFromPoint(point) == m_selection;
}
