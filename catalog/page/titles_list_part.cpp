#include "catalog/page/titles_list_part.h"

#include "catalog/page/commands.h"
#include "catalog/page/descriptions.h"

namespace {

constexpr int kNoRow = CMoxListPart::kNoItem;

// Null for kNoRow.
CMoxTitleItem* RowOf(const CMoxListPart& list, int index) {
    return static_cast<CMoxTitleItem*>(list.GetItem(index));
}

int RowAtMouse(const CMoxListPart& list) {
    return list.ItemFromPoint(list.GetMousePoint());
}

int FindTitleRow(const CMoxListPart& list, const CMoxTitle* title) {
    for (int index = 0; index < list.GetItemCount(); ++index) {
        if (RowOf(list, index)->HasTitle(title))
            return index;
    }
    return kNoRow;
}

void ScrollToTitle(CMoxListPart& list, const CMoxTitle* title, bool select) {
    const int index = FindTitleRow(list, title);
    list.SetTopIndex(index);
    if (select)
        list.SetSelection(index);
}

}  // namespace

CMoxTitlesListPart::CMoxTitlesListPart(const CMoxListInfo& info, CMoxButtonInfo& back,
                                       CMoxButtonInfo& forward)
    : CMoxPart(info),
      m_textList(AddList(info, layout::kTextRows)),
      m_pairList(AddList(info, layout::kThumbnailRows)),
      m_backButton(AddChild(CreateScrollButton(back, *this, PCM_BACK))),
      m_forwardButton(AddChild(CreateScrollButton(forward, *this, PCM_FWD))) {
    m_pairList.Show(false);
    m_backButton.Show(false);
    m_forwardButton.Show(false);
}

CMoxListPart& CMoxTitlesListPart::AddList(CMoxListInfo info, int rows) {
    const SIZE size = RectSize(info.rect);
    info.parent = this;
    info.rect = RectAt({}, size);
    info.cell = {size.cx, size.cy / rows};
    return AddChild<CMoxListPart>(info);
}

void CMoxTitlesListPart::SetListMode(ListMode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    CMoxListPart& newList = mode == ListMode::Text ? m_textList : m_pairList;
    CMoxListPart& oldList = mode == ListMode::Text ? m_pairList : m_textList;

    // The handlers pass over what the new list reports, for as long as it is not the one shown.
    if (!HasRows()) {
        newList.SetSelection(kNoRow);
        newList.SetTopIndex(0);
    } else if (const CMoxTitle* selected = GetSelectedTitle()) {
        ScrollToTitle(newList, selected, true);
    } else {
        ScrollToTitle(newList, RowOf(oldList, oldList.GetTopIndex())->GetFirstTitle(), false);
    }
    oldList.Show(false);
    newList.Show(true);
    UpdateScrollButtons();
}

void CMoxTitlesListPart::FillTitleLists(const TitleList& titles) {
    m_textList.DeleteAllItems();
    m_pairList.DeleteAllItems();
    for (const CMoxTitle* title : titles)
        m_textList.AddItem(std::make_unique<CMoxTitleTextItem>(*title));
    FillPairList(titles);
    UpdateScrollButtons();
}

// Two titles in succession share a row, unless one of them is a group entry.
void CMoxTitlesListPart::FillPairList(const TitleList& titles) {
    for (auto next = titles.begin(); next != titles.end();) {
        const CMoxTitle& left = **next++;
        auto row = std::make_unique<CMoxTitlePairItem>(left);
        if (next != titles.end() && !left.IsGroup() && !(*next)->IsGroup())
            row->SetRightTitle(**next++);
        m_pairList.AddItem(std::move(row));
    }
}

CMoxListPart* CMoxTitlesListPart::GetShownList() const {
    if (m_textList.IsVisibleInTree())
        return &m_textList;
    return m_pairList.IsVisibleInTree() ? &m_pairList : nullptr;
}

bool CMoxTitlesListPart::IsFromShownList(const CMoxEventContext& context) const {
    return context.source && context.source == GetShownList();
}

void CMoxTitlesListPart::UpdateScrollButtons() {
    const CMoxListPart* list = GetShownList();
    if (!list)
        return;
    const bool overflows = list->GetItemCount() > list->GetPageSize();
    m_backButton.Show(overflows);
    m_forwardButton.Show(overflows);
}

bool CMoxTitlesListPart::HasRows() const {
    const CMoxListPart* list = GetShownList();
    return list && list->GetItemCount() > 0;
}

CMoxTitleItem* CMoxTitlesListPart::GetSelectedRow() const {
    const CMoxListPart* list = GetShownList();
    return list ? RowOf(*list, list->GetSelection()) : nullptr;
}

const CMoxTitle* CMoxTitlesListPart::GetSelectedTitle() const {
    const CMoxTitleItem* row = GetSelectedRow();
    return row ? row->GetSelectedTitle() : nullptr;
}

void CMoxTitlesListPart::SelectPrevious() {
    if (!HasRows())
        return;
    CMoxTitleItem* selected = GetSelectedRow();
    const CMoxTitle* before = GetSelectedTitle();
    if (selected && selected->MoveLeft()) {
        ShowNewSide();
        return;
    }

    CMoxListPart& list = *GetShownList();
    const int count = list.GetItemCount();
    const int index = selected ? (list.GetSelection() + count - 1) % count : 0;
    if (selected)
        RowOf(list, index)->SelectLast();
    else
        RowOf(list, index)->SelectFirst();
    SelectAndReveal(index, before);
}

void CMoxTitlesListPart::SelectNext() {
    if (!HasRows())
        return;
    CMoxTitleItem* selected = GetSelectedRow();
    const CMoxTitle* before = GetSelectedTitle();
    if (selected && selected->MoveRight()) {
        ShowNewSide();
        return;
    }

    CMoxListPart& list = *GetShownList();
    const int index = selected ? (list.GetSelection() + 1) % list.GetItemCount() : 0;
    RowOf(list, index)->SelectFirst();
    SelectAndReveal(index, before);
}

// Forced, because the mouse is on a button, where OnSelChanging would find no title and refuse.
// The list reports a move to another row; a row that is selected already and has turned to its
// other title, as the only row does when the moves go round, is reported here.
void CMoxTitlesListPart::SelectAndReveal(int index, const CMoxTitle* before) {
    CMoxListPart& list = *GetShownList();
    const bool sameRow = index == list.GetSelection();
    if (CMoxTitleItem* old = GetSelectedRow(); old && !sameRow)
        old->ClearSide();
    list.SetSelection(index, true);
    if (!list.IsItemVisible(index))
        list.SetTopIndex(index);
    if (sameRow && GetSelectedTitle() != before)
        ShowNewSide();
}

const MessageMap& CMoxTitlesListPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxTitlesListPart::OnPress>(PN_NOTIFY, PNF_PRESS),
            On<&CMoxTitlesListPart::OnSelChanging>(PN_NOTIFY, PNF_SELCHANGING),
            On<&CMoxTitlesListPart::OnSelChanged>(PN_NOTIFY, PNF_SELCHANGED),
            On<&CMoxTitlesListPart::OnItemDblClk>(PN_NOTIFY, PNF_ITEMDBLCLK),
            On<&CMoxTitlesListPart::OnScroll>(PN_COMMAND, PCM_BACK, PCM_FWD),
        },
    };
    return map;
}

// The list has had the press first, and has selected the row.
void CMoxTitlesListPart::OnPress(CMoxEventContext& context) {
    CMoxPart::OnPress(context);
    if (IsFromShownList(context) && HitAtMouse())
        PickSideAtMouse();
}

// A press on the empty half of a row leaves the selection where it is.
void CMoxTitlesListPart::OnSelChanging(CMoxEventContext& context) {
    if (!IsFromShownList(context))
        return;
    if (!HitAtMouse())
        context.result = 1;
    else if (CMoxTitleItem* row = GetSelectedRow())
        row->ClearSide();
}

void CMoxTitlesListPart::OnSelChanged(CMoxEventContext& context) {
    if (IsFromShownList(context))
        SendTitleSelected();
}

void CMoxTitlesListPart::OnItemDblClk(CMoxEventContext& context) {
    if (IsFromShownList(context) && HitAtMouse())
        CMoxEvent{PN_COMMAND, kCommandTitleDoubleClicked}.SendEvent(*this);
}

void CMoxTitlesListPart::OnScroll(CMoxEventContext& context) {
    if (CMoxListPart* list = GetShownList())
        context.event.SendEventDirect(*list);
}

bool CMoxTitlesListPart::HitAtMouse() const {
    const CMoxListPart* list = GetShownList();
    const int index = list ? RowAtMouse(*list) : kNoRow;
    return index != kNoRow &&
           RowOf(*list, index)->HitTest(list->GetAbsoluteItemRect(index), list->GetMousePoint());
}

void CMoxTitlesListPart::PickSideAtMouse() {
    const CMoxListPart& list = *GetShownList();
    const int index = RowAtMouse(list);
    if (index == kNoRow || index != list.GetSelection())
        return;
    RowOf(list, index)->PickSide(list.GetAbsoluteItemRect(index), list.GetMousePoint());
    ShowNewSide();
}

void CMoxTitlesListPart::ShowNewSide() {
    CMoxListPart& list = *GetShownList();
    list.InvalidateItem(list.GetSelection());
    SendTitleSelected();
}

void CMoxTitlesListPart::SendTitleSelected() {
    CMoxEvent{PN_COMMAND, kCommandTitleSelected}.SendEvent(*this);
}
