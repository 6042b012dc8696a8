#include "framework/parts/button_part.h"

#include <array>
#include <span>

#include "framework/tree/drawing.h"

namespace {

// One of the rectangles that, painted over each other, make a button's edge and face.
struct BevelCoat {
    int topLeftInset;
    int bottomRightInset;
    int systemColor;
};

constexpr auto kUpLook = std::to_array<BevelCoat>({
    {0, 0, COLOR_WINDOWFRAME},
    {0, 1, COLOR_BTNFACE},
    {1, 1, COLOR_BTNSHADOW},
    {1, 2, COLOR_BTNHIGHLIGHT},
    {2, 2, COLOR_BTNFACE},
});

constexpr auto kDownLook = std::to_array<BevelCoat>({
    {0, 0, COLOR_BTNSHADOW},
    {1, 0, COLOR_BTNHIGHLIGHT},
    {1, 1, COLOR_WINDOWFRAME},
    {2, 1, COLOR_BTNFACE},
});

constexpr int kCaptionInset = 4;

void DrawBevel(CMoxCanvas& canvas, const RECT& rect, std::span<const BevelCoat> look) {
    for (const auto& [topLeft, bottomRight, color] : look) {
        const RECT coat{rect.left + topLeft, rect.top + topLeft, rect.right - bottomRight,
                        rect.bottom - bottomRight};
        DrawSolid(canvas, coat, GetSysColor(color));
    }
}

}  // namespace

std::unique_ptr<CMoxPart> CMoxButtonInfo::CreatePart() const {
    return std::make_unique<CMoxButtonPart>(*this);
}

void CMoxButtonPart::SetState(bool checked) {
    if (checked == m_checked || !NotifyAndSurvive(PNF_STATECHANGING))
        return;
    m_checked = checked;
    Invalidate();
    Notify(PNF_STATECHANGED);
}

VisualState CMoxButtonPart::GetVisualState() const {
    if (!IsHot())
        return VisualState::Normal;
    return IsButtonDown() ? VisualState::Pressed : VisualState::Hot;
}

void CMoxButtonPart::Draw(CMoxCanvas& canvas, const RECT& /*clip*/) {
    const RECT rect = GetAbsoluteRect();
    RECT caption = Inflated(rect, -kCaptionInset, -kCaptionInset);
    if (m_checked || GetVisualState() == VisualState::Pressed) {
        DrawBevel(canvas, rect, kDownLook);
        caption = Moved(caption, 1, 1);
    } else {
        DrawBevel(canvas, rect, kUpLook);
    }

    HDC dc = GetCanvasDC(canvas);
    const BkModeScope transparent{dc, TRANSPARENT};
    DrawTextA(dc, GetInfo().name.c_str(), -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

const MessageMap& CMoxButtonPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxButtonPart::OnEnter>(PN_NOTIFY, PNF_ENTER),
            On<&CMoxButtonPart::OnLeave>(PN_NOTIFY, PNF_LEAVE),
            On<&CMoxButtonPart::OnPress>(PN_NOTIFY, PNF_PRESS),
            On<&CMoxButtonPart::OnRelease>(PN_NOTIFY, PNF_RELEASE),
            On<&CMoxButtonPart::OnClick>(PN_NOTIFY, PNF_CLICK),
        },
    };
    return map;
}

void CMoxButtonPart::OnEnter(CMoxEventContext& context) {
    CMoxPart::OnEnter(context);
    RedrawIfSource(context);
}

void CMoxButtonPart::OnLeave(CMoxEventContext& context) {
    CMoxPart::OnLeave(context);
    RedrawIfSource(context);
}

void CMoxButtonPart::OnPress(CMoxEventContext& context) {
    CMoxPart::OnPress(context);
    RedrawIfSource(context);
}

void CMoxButtonPart::OnRelease(CMoxEventContext& context) {
    CMoxPart::OnRelease(context);
    if (!IsSourceOf(context))
        return;
    Invalidate();
    // A button that the coming click will check must not spring up in between.
    if (Info().kind == ButtonKind::Push || !IsHot())
        UpdateNow();
}

void CMoxButtonPart::OnClick(CMoxEventContext& context) {
    CMoxPart::OnClick(context);
    if (!IsSourceOf(context))
        return;
    switch (Info().kind) {
    case ButtonKind::Push:
        // A copy, since a handler may delete the button and its description.
        CMoxEvent{Info().click}.SendEvent(*this);
        break;
    case ButtonKind::Toggle:
        SetState(!m_checked);
        break;
    case ButtonKind::Radio:
        SetState(true);
        break;
    }
}

void CMoxButtonPart::RedrawIfSource(const CMoxEventContext& context) {
    if (!IsSourceOf(context))
        return;
    Invalidate();
    UpdateNow();
}
