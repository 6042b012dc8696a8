#include "catalog/page/preview_page.h"

#include "catalog/app/prev_app.h"
#include "catalog/page/categories_part.h"
#include "catalog/page/commands.h"
#include "catalog/page/descriptions.h"
#include "catalog/page/media_helpers.h"
#include "catalog/page/titles_list_part.h"
#include "catalog/titles/app_doc.h"
#include "framework/parts/text_part.h"
#include "framework/parts/video_part.h"
#include "platform/win32/clock.h"
#include "toolkit/cels/graphic.h"

namespace {

constexpr std::uint32_t kBlinkDelayMs = 5000;

class CMoxBlinkTimer : public CmfxTimer {
public:
    explicit CMoxBlinkTimer(CMoxPreviewPage& owner)
        : CmfxTimer(kPeriodMs, kUnlimited, true), m_owner(owner) {}

private:
    static constexpr int kPeriodMs = 300;

    bool Fire() override {
        m_owner.OnBlinkTick();
        return true;
    }

    CMoxPreviewPage& m_owner;
};

}  // namespace

CMoxPreviewPage::CMoxPreviewPage(CMoxAppDoc& document) : CMoxBrowsePage(document) {
    AddParts();
    BuildCategories();
    AddOrderText();
    AddButtons();
    GetTitlesList()->SetListMode(ListMode::Thumbnails);
}

CMoxPreviewPage::~CMoxPreviewPage() = default;

void CMoxPreviewPage::AddOrderText() {
    CNbPrevApp& app = GetPrevApp();
    CMoxTextInfo info = DescribeText(layout::kOrder, this, app.GetFonts().font14Bold.get());
    info.style.SetHAlign(HAlign::Center);
    AddChild<CMoxTextPart>(info).SetText(app.GetSettings().GetString("OrderInfo", {}, "PREVIEW"));
}

void CMoxPreviewPage::AddButtons() {
    CMoxCelButtonInfo credits =
        DescribeButton(layout::kCreditsButton, this, {PN_COMMAND, kCommandShowCredits});
    credits.celMask = 0;
    credits.hitMode = HitMode::Rectangle;
    AddChild(credits.CreatePart());
    AddChild(DescribeButton(layout::kQuitButton, this, {CN_COMMAND, ID_APP_EXIT}).CreatePart());
}

void CMoxPreviewPage::Reset() {
    CMoxBrowsePage::Reset();
    GetCategories().ClearCategory();
    StopBlink();
}

const MessageMap& CMoxPreviewPage::GetMessageMap() const {
    static const MessageMap map{
        CMoxBrowsePage::GetMessageMap(),
        {
            On<&CMoxPreviewPage::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxPreviewPage::OnHiding>(PN_BROADCAST, PBC_HIDING),
            On<&CMoxPreviewPage::OnVideoDone>(PN_NOTIFY, PNF_VIDEODONE),
            On<&CMoxPreviewPage::OnTitleSelected>(PN_COMMAND, kCommandTitleSelected),
            On<&CMoxPreviewPage::OnVideo>(PN_COMMAND, kCommandTitleDoubleClicked),
            On<&CMoxPreviewPage::OnVideo>(PN_COMMAND, kCommandToggleVideo),
            On<&CMoxPreviewPage::OnCredits>(PN_COMMAND, kCommandShowCredits),
            On<&CMoxPreviewPage::OnStopMedia>(PN_COMMAND, kCommandStopMedia),
            On<&CMoxPreviewPage::OnAppExit>(CN_COMMAND, ID_APP_EXIT),
        },
    };
    return map;
}

void CMoxPreviewPage::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    if (!m_catalogLoaded) {
        GetDocument().LoadCatalog();
        m_catalogLoaded = true;
    }
    if (IsIntroPending())
        EmptyTitles();
}

void CMoxPreviewPage::OnHiding() {
    CMoxBrowsePage::OnHiding();
    StopBlink();
}

void CMoxPreviewPage::OnVideoDone(CMoxEventContext& context) {
    CMoxBrowsePage::OnVideoDone(context);
    CMoxCategoriesPart& categories = GetCategories();
    if (context.source == GetIntroVideo() && !m_quitting &&
        categories.GetSelectedCategory() == CMoxCategoriesPart::kNoCategory)
        categories.StartAttract();
}

void CMoxPreviewPage::OnTitleSelected() {
    const CMoxTitle* title = GetTitlesList()->GetSelectedTitle();
    const bool isNew = title != GetCurrentTitle();
    if (isNew && title)
        PlayRandomSound({layout::kFirstTitleSound}, layout::kTitleSoundCount);
    CMoxBrowsePage::OnTitleSelected();
    if (!isNew)
        return;
    StopBlink();
    if (title && GetVideoButton()->IsVisibleInTree())
        StartBlink();
}

void CMoxPreviewPage::OnVideo() {
    const CMoxTitle* title = GetCurrentTitle();
    if (!title || !CMoxTitle::ContentFileExists(title->GetVideo()))
        return;
    StopBlink();
    CMoxBrowsePage::OnVideo();
}

// The credits are shown like a title, but never in place of one.
void CMoxPreviewPage::OnCredits() {
    const CMoxTitle* credits = GetDocument().GetCredits();
    if (GetCurrentTitle() || !credits)
        return;
    GetCategories().SetProductText(credits->GetDisplayName());
    SelectTitle(credits);
    CMoxEvent{PN_COMMAND, kCommandToggleVideo}.SendEvent(*this);
}

// The command goes on to the application, which closes the main window.
void CMoxPreviewPage::OnAppExit() {
    m_quitting = true;
    StopAllMedia();
    GetCategories().StopAttract();
    StopBlink();
}

void CMoxPreviewPage::StartBlink() {
    if (m_blinkTimer)
        return;
    m_blinkTimer = std::make_unique<CMoxBlinkTimer>(*this);
    m_blinkCel = CMoxResRef{layout::kBlinkCel}.LoadCel();
    GetMoxApp().GetTicker().AddTimer(m_blinkTimer.get());
    m_blinkStart = NowMs() + kBlinkDelayMs;
}

void CMoxPreviewPage::OnBlinkTick() {
    if (TimeDifference(NowMs(), m_blinkStart) < 0)
        return;
    m_blinkOn = !m_blinkOn;
    InvalidateBlink();
}

void CMoxPreviewPage::StopBlink() {
    InvalidateBlink();
    m_blinkTimer.reset();
    m_blinkCel.reset();
    m_blinkOn = false;
}

// Only what the cel covers: a blink may go on for hours, and must cost next to nothing.
void CMoxPreviewPage::InvalidateBlink() {
    if (m_blinkCel)
        InvalidateArea(RectAt(GetVideoButton()->GetOrigin(), RectSize(m_blinkCel->GetBounds())));
}

void CMoxPreviewPage::DrawOver(CMoxCanvas& canvas, const RECT& clip) {
    CMoxBrowsePage::DrawOver(canvas, clip);
    if (m_blinkOn)
        GetVideoButton()->DrawImage(canvas, clip, m_blinkCel.get());
}
