// A group of radio buttons, of which at most one is selected. It sends PNF_GROUPSELECT when that
// changes.
#pragma once

#include <vector>

#include "framework/parts/button_group_info.h"
#include "framework/parts/button_part.h"

// Buttons are numbered from 0, in the order in which they were added.
class CMoxButtonGroupPart : public CMoxPart {
public:
    static constexpr int kNoButton = -1;

    explicit CMoxButtonGroupPart(const CMoxButtonGroupInfo& info) : CMoxPart(info) {}

    // Makes a child of this description, whatever parent, kind and mouse mode it names.
    void AddButton(const CMoxButtonInfo& info);
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    // Null for an index without a button, kNoButton among them.
    CMoxButtonPart* GetButton(int index) const;

    int GetSelection() const { return m_selection; }
    CMoxButtonPart* GetSelectedButton() const { return GetButton(m_selection); }
    // Unchecks the other buttons, but does not check this one.
    void SelectButton(int index);
    void ClearSelection();

    // Only the buttons answer the mouse.
    bool PtInPart(POINT /*point*/) const override { return false; }

protected:
    // To be followed by Init.
    CMoxButtonGroupPart() = default;

    const MessageMap& GetMessageMap() const override;
    void OnStateChanged(CMoxEventContext& context);

private:
    // False when a handler has deleted the group.
    [[nodiscard]] bool Uncheck(int index);

    std::vector<CMoxButtonPart*> m_buttons;
    int m_selection = kNoButton;
};
