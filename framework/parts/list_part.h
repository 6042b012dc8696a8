// A scrolling list: a grid of equal cells that shows one page of its items, of which at most one is
// selected. It answers the six scroll commands, whoever sends them.
#pragma once

#include <memory>
#include <vector>

#include "framework/parts/list_info.h"
#include "framework/tree/list_item.h"
#include "framework/tree/part.h"

// Items are numbered from 0.
class CMoxListPart : public CMoxPart {
public:
    using OwnedItems = std::vector<std::unique_ptr<CMoxListItem>>;

    static constexpr int kNoItem = -1;

    explicit CMoxListPart(const CMoxListInfo& info);
    ~CMoxListPart() override;

    // Both return the item's index. The second only borrows the item; null leaves a cell empty.
    int AddItem(std::unique_ptr<CMoxListItem> item);
    int AddItem(CMoxListItem* item);
    // Both also drop the selection and scroll to the top. The first hands the list's own items
    // back.
    [[nodiscard]] OwnedItems RemoveAllItems();
    void DeleteAllItems();

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null for an index without an item, kNoItem among them.
    CMoxListItem* GetItem(int index) const { return HasIndex(index) ? m_items[index] : nullptr; }

    // A cell is at least one pixel and at most the part's size, each way.
    void SetCellSize(SIZE cell);
    SIZE GetCellSize() const { return Info().cell; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetPageSize() const { return m_columns * m_rows; }

    bool IsItemVisible(int index) const;
    void InvalidateItem(int index);
    // Relative to the part, and in page coordinates. Both are empty for an item that is not
    // visible.
    RECT GetItemRect(int index) const;
    RECT GetAbsoluteItemRect(int index) const;
    int ItemFromPoint(POINT point) const;

    // Unless forced, a handler of PNF_SELCHANGING may refuse the change. Selecting does not scroll.
    bool SetSelection(int index, bool force = false);
    int GetSelection() const { return m_selection; }

    // Goes no further than the last full page, and from there back to the start of a line.
    void SetTopIndex(int top);
    int GetTopIndex() const { return m_top; }

protected:
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;
    virtual void DrawSelection(CMoxCanvas& canvas, const RECT& itemRect);

    const MessageMap& GetMessageMap() const override;
    void OnRectChanged(CMoxEventContext& context);
    void OnPress(CMoxEventContext& context);
    void OnClick(CMoxEventContext& context);
    void OnDblClk(CMoxEventContext& context);

private:
    CMoxListInfo& Info() const { return InfoAs<CMoxListInfo>(); }
    bool HasIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    int GetLineLength() const { return Info().columnMajor ? m_rows : m_columns; }
    bool IsOnSelection(POINT point) const;

    void OnHome() { SetTopIndex(0); }
    void OnEnd() { SetTopIndex(GetItemCount()); }
    void OnBack() { SetTopIndex(m_top - GetLineLength()); }
    void OnForward() { SetTopIndex(m_top + GetLineLength()); }
    void OnPageBack() { SetTopIndex(m_top - GetPageSize()); }
    void OnPageForward() { SetTopIndex(m_top + GetPageSize()); }

    std::vector<CMoxListItem*> m_items;
    OwnedItems m_owned;
    int m_columns = 1;
    int m_rows = 1;
    int m_top = 0;
    int m_selection = kNoItem;
    std::unique_ptr<CMoxGraphic> m_selectionCel;
};
