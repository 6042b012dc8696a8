// The list from which a title is picked. It keeps the same titles in two lists, one of names and
// one of thumbnails, and shows one of them, with two arrows when it has more rows than fit.
//
// It sends kCommandTitleSelected when the selection changes. A press on another row of thumbnails
// sends it twice: the row is selected first, with no title yet, and then one of its sides.
#pragma once

#include "catalog/page/title_items.h"
#include "framework/parts/button_info.h"
#include "framework/parts/list_part.h"

enum class ListMode { Text, Thumbnails };

class CMoxTitlesListPart : public CMoxPart {
public:
    // The descriptions of the arrows are completed here.
    CMoxTitlesListPart(const CMoxListInfo& info, CMoxButtonInfo& back, CMoxButtonInfo& forward);

    // The selected title stays selected, or else the topmost stays in sight. No command is sent.
    void SetListMode(ListMode mode);
    // The titles must outlive their rows.
    void FillTitleLists(const TitleList& titles);

    // These speak of the list that is shown, and find nothing while this part is hidden.
    bool HasRows() const;
    CMoxTitleItem* GetSelectedRow() const;
    const CMoxTitle* GetSelectedTitle() const;

    // One title on, and round at the ends.
    void SelectPrevious();
    void SelectNext();

protected:
    const MessageMap& GetMessageMap() const override;

private:
    CMoxListPart& AddList(CMoxListInfo info, int rows);
    void FillPairList(const TitleList& titles);
    CMoxListPart* GetShownList() const;
    bool IsFromShownList(const CMoxEventContext& context) const;
    void UpdateScrollButtons();

    void OnPress(CMoxEventContext& context);
    void OnSelChanging(CMoxEventContext& context);
    void OnSelChanged(CMoxEventContext& context);
    void OnItemDblClk(CMoxEventContext& context);
    void OnScroll(CMoxEventContext& context);

    void SelectAndReveal(int index, const CMoxTitle* before);

    bool HitAtMouse() const;
    void PickSideAtMouse();
    void ShowNewSide();
    void SendTitleSelected();

    ListMode m_mode = ListMode::Text;
    CMoxListPart& m_textList;
    CMoxListPart& m_pairList;
    CMoxPart& m_backButton;
    CMoxPart& m_forwardButton;
};
