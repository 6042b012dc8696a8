#include "framework/parts/button_group_part.h"

#include <algorithm>

std::unique_ptr<CMoxPart> CMoxButtonGroupInfo::CreatePart() const {
    return std::make_unique<CMoxButtonGroupPart>(*this);
}

void CMoxButtonGroupPart::AddButton(const CMoxButtonInfo& info) {
    const std::unique_ptr<CMoxPartInfo> copy = info.Clone();
    auto& radio = dynamic_cast<CMoxButtonInfo&>(*copy);
    radio.parent = this;
    radio.mouseMode = MouseMode::Button;
    radio.kind = ButtonKind::Radio;
    m_buttons.push_back(&dynamic_cast<CMoxButtonPart&>(AddChild(radio.CreatePart())));
}

CMoxButtonPart* CMoxButtonGroupPart::GetButton(int index) const {
    return index >= 0 && index < GetButtonCount() ? m_buttons[index] : nullptr;
}

void CMoxButtonGroupPart::SelectButton(int index) {
    if (index == m_selection)
        return;
    for (int other = 0; other < GetButtonCount(); ++other) {
        if (other != index && !Uncheck(other))
            return;
    }
    m_selection = index;
    Notify(PNF_GROUPSELECT);
}

void CMoxButtonGroupPart::ClearSelection() {
    if (m_selection == kNoButton || !Uncheck(m_selection))
        return;
    m_selection = kNoButton;
    Notify(PNF_GROUPSELECT);
}

bool CMoxButtonGroupPart::Uncheck(int index) {
    const WeakRef<CMoxPart> self{this};
    if (CMoxButtonPart* button = GetButton(index))
        button->SetState(false);
    return static_cast<bool>(self);
}

const MessageMap& CMoxButtonGroupPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxButtonGroupPart::OnStateChanged>(PN_NOTIFY, PNF_STATECHANGED),
        },
    };
    return map;
}

void CMoxButtonGroupPart::OnStateChanged(CMoxEventContext& context) {
    const auto found = std::ranges::find(m_buttons, context.source);
    if (found != m_buttons.end() && (*found)->IsChecked())
        SelectButton(static_cast<int>(found - m_buttons.begin()));
}
