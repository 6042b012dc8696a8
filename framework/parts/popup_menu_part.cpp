#include "framework/parts/popup_menu_part.h"

#include <algorithm>
#include <utility>

namespace {

CMoxListInfo DescribeDropDown(const CMoxPopupMenuInfo& info, CMoxPart& popup) {
    CMoxListInfo list{info.name, &popup, {}, info.cell, !info.horizontal};
    list.fill = info.listFill;
    list.selectionFill = info.selectionFill;
    return list;
}

// Relative to the button.
POINT DropDownOrigin(DropDirection direction, SIZE button, SIZE list) {
    switch (direction) {
    case DropDirection::Up:
        return {0, -list.cy};
    case DropDirection::Down:
        return {0, button.cy};
    case DropDirection::Left:
        return {-list.cx, 0};
    case DropDirection::Right:
        return {button.cx, 0};
    }
    return {};
}

}  // namespace

std::unique_ptr<CMoxPart> CMoxPopupMenuInfo::CreatePart() const {
    return std::make_unique<CMoxPopupMenuPart>(*this);
}

CMoxPopupMenuPart::CMoxPopupMenuPart(const CMoxPopupMenuInfo& info)
    : CMoxCelButtonPart(info), m_dropDown(AddChild<CMoxListPart>(DescribeDropDown(info, *this))) {
    m_dropDown.Show(false);
}

void CMoxPopupMenuPart::AddItem(std::unique_ptr<CMoxListItem> item,
                                std::optional<CMoxEvent> event) {
    m_events.push_back(event);
    m_dropDown.AddItem(std::move(item));
}

void CMoxPopupMenuPart::PlaceDropDown() {
    const CMoxPopupMenuInfo& info = Info();
    SIZE size = info.cell;
    (info.horizontal ? size.cx : size.cy) *= m_dropDown.GetItemCount();
    size = {std::max(size.cx, info.minimumSize.cx), std::max(size.cy, info.minimumSize.cy)};

    const WeakRef<CMoxPart> self{this};
    m_dropDown.SetRect(RectAt(DropDownOrigin(info.direction, RectSize(info.rect), size), size));
    if (self)
        m_dropDown.SetCellSize(info.cell);
}

void CMoxPopupMenuPart::FireSelectedItem() {
    const int selection = m_dropDown.GetSelection();
    if (selection == CMoxListPart::kNoItem)
        return;
    if (const std::optional<CMoxEvent> event = m_events[selection])
        event->SendEvent(*this);
}

// While the button is held the list counts as part of it, or reaching for a choice would close it.
bool CMoxPopupMenuPart::PtInPart(POINT point) const {
    return CMoxCelButtonPart::PtInPart(point) ||
           (IsButtonDown() && Contains(m_dropDown.GetAbsoluteRect(), point));
}

bool CMoxPopupMenuPart::ShowDropDown(bool show) {
    const WeakRef<CMoxPart> self{this};
    m_dropDown.Show(show);
    return static_cast<bool>(self);
}

const MessageMap& CMoxPopupMenuPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxCelButtonPart::GetMessageMap(),
        {
            On<&CMoxPopupMenuPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxPopupMenuPart::OnMouseMove>(PN_NOTIFY, PNF_MOUSEMOVE),
            On<&CMoxPopupMenuPart::OnEnter>(PN_NOTIFY, PNF_ENTER),
            On<&CMoxPopupMenuPart::OnLeave>(PN_NOTIFY, PNF_LEAVE),
            On<&CMoxPopupMenuPart::OnPress>(PN_NOTIFY, PNF_PRESS),
            On<&CMoxPopupMenuPart::OnRelease>(PN_NOTIFY, PNF_RELEASE),
        },
    };
    return map;
}

void CMoxPopupMenuPart::OnActivate(CMoxEventContext& context) {
    CMoxCelButtonPart::OnActivate(context);
    // The page may have been left while the button was held.
    if (ShowDropDown(false))
        PlaceDropDown();
}

void CMoxPopupMenuPart::OnMouseMove(CMoxEventContext& context) {
    if (!IsSourceOf(context))
        return;
    CMoxPart::OnMouseMove(context);
    m_dropDown.SetSelection(m_dropDown.ItemFromPoint(GetMousePoint()));
}

void CMoxPopupMenuPart::OnEnter(CMoxEventContext& context) {
    if (!IsSourceOf(context) || (IsButtonDown() && !ShowDropDown(true)))
        return;
    CMoxButtonPart::OnEnter(context);
}

// A press that was cancelled leaves the list open although the button is no longer held.
void CMoxPopupMenuPart::OnLeave(CMoxEventContext& context) {
    if (IsSourceOf(context) && ShowDropDown(false))
        CMoxButtonPart::OnLeave(context);
}

void CMoxPopupMenuPart::OnPress(CMoxEventContext& context) {
    if (IsSourceOf(context)) {
        const WeakRef<CMoxPart> self{this};
        m_dropDown.SetSelection(CMoxListPart::kNoItem);
        if (!self || !ShowDropDown(true))
            return;
    }
    CMoxButtonPart::OnPress(context);
}

void CMoxPopupMenuPart::OnRelease(CMoxEventContext& context) {
    if (!IsSourceOf(context) || !ShowDropDown(false))
        return;
    // A release over the list is not a click on the button.
    const WeakRef<CMoxPart> self{this};
    if (Contains(m_dropDown.GetAbsoluteRect(), GetMousePoint()))
        SetHot(false);
    if (!self)
        return;
    CMoxButtonPart::OnRelease(context);
    FireSelectedItem();
}
