// A push, toggle or radio button. It draws itself in the system's colours, with its name as
// caption.
#pragma once

#include "framework/parts/button_info.h"
#include "framework/tree/part.h"

// A button looks pressed only while the pointer is over it.
enum class VisualState { Normal, Hot, Pressed };

class CMoxButtonPart : public CMoxPart {
public:
    explicit CMoxButtonPart(const CMoxButtonInfo& info) : CMoxPart(info) {}

    // A change comes between PNF_STATECHANGING and PNF_STATECHANGED.
    void SetState(bool checked);
    bool IsChecked() const { return m_checked; }
    VisualState GetVisualState() const;

protected:
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;

    const MessageMap& GetMessageMap() const override;
    void OnEnter(CMoxEventContext& context);
    void OnLeave(CMoxEventContext& context);
    void OnPress(CMoxEventContext& context);
    void OnRelease(CMoxEventContext& context);
    void OnClick(CMoxEventContext& context);

private:
    const CMoxButtonInfo& Info() const { return InfoAs<CMoxButtonInfo>(); }
    void RedrawIfSource(const CMoxEventContext& context);

    bool m_checked = false;
};
