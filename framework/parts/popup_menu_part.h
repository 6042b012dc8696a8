// A button that shows a list of choices while it is held. Releasing it over one of them sends that
// choice's event.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/parts/cel_button_part.h"
#include "framework/parts/list_part.h"
#include "framework/parts/popup_menu_info.h"

class CMoxPopupMenuPart : public CMoxCelButtonPart {
public:
    explicit CMoxPopupMenuPart(const CMoxPopupMenuInfo& info);

    void AddItem(std::unique_ptr<CMoxListItem> item, std::optional<CMoxEvent> event);
    const CMoxListPart& GetDropDown() const { return m_dropDown; }

    // Fits the list to its items and puts it beside the button, as each activation does.
    void PlaceDropDown();
    void FireSelectedItem();

    bool PtInPart(POINT point) const override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnMouseMove(CMoxEventContext& context);
    void OnEnter(CMoxEventContext& context);
    void OnLeave(CMoxEventContext& context);
    void OnPress(CMoxEventContext& context);
    void OnRelease(CMoxEventContext& context);

private:
    const CMoxPopupMenuInfo& Info() const { return InfoAs<CMoxPopupMenuInfo>(); }
    // False when a handler has deleted this part.
    [[nodiscard]] bool ShowDropDown(bool show);

    CMoxListPart& m_dropDown;
    std::vector<std::optional<CMoxEvent>> m_events;  // one for each item
};
