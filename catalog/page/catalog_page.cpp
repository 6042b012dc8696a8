#include "catalog/page/catalog_page.h"

#include <utility>

#include "catalog/page/commands.h"
#include "catalog/page/layout.h"
#include "catalog/page/media_helpers.h"
#include "catalog/page/titles_list_part.h"
#include "catalog/titles/app_doc.h"
#include "framework/parts/picture_part.h"
#include "framework/parts/text_part.h"
#include "framework/parts/video_part.h"
#include "platform/window/module.h"

namespace {

void ShowIfBuilt(CMoxPart* part, bool show) {
    if (part)
        part->Show(show);
}

}  // namespace

CMoxCatalogPage::CMoxCatalogPage(CMoxAppDoc& document, std::string pageName,
                                 const CMoxResRef& background)
    : CMoxPage(CMoxPageInfo{std::move(pageName), CMoxFill::Cel(background)}),
      m_document(document) {}

CMoxCatalogPage::~CMoxCatalogPage() = default;

void CMoxCatalogPage::SelectTitle(const CMoxTitle* title) {
    if (title == m_currentTitle)
        return;
    // The new highlight need not wait for the title's files to be read.
    if (IsOnScreen())
        UpdateNow();
    m_currentTitle = nullptr;
    ClearTitle();
    m_currentTitle = title;
    if (title)
        ShowDetails(*title);
}

void CMoxCatalogPage::ShowDetails(const CMoxTitle& title) {
    ShowNavButtons(true);
    ShowDescButtons(true);
    m_nameText->SetText(title.IsGroup() ? title.GetGroupName() : title.GetName());
    if (title.ShowsPrice())
        ShowPrice(title.FormatPrice());
    m_descriptionText->SetTextFile(title.GetDescriptionPath());
    m_picture->SetPictureFile(title.GetImagePath());
    if (m_titleVideo)
        m_titleVideo->SetVideoFile(title.GetVideoPath());
    UpdateMediaButtons(&title);
}

void CMoxCatalogPage::ClearTitle() {
    StopAllMedia();
    m_nameText->SetText({});
    m_priceText->SetText({});
    m_estimatedText->SetText({});
    m_descriptionText->SetTextFile({});
    m_picture->SetPictureFile({});
    ShowDescButtons(false);
    UpdateMediaButtons(nullptr);
    ShowNavButtons(false);
}

void CMoxCatalogPage::ShowPrice(const std::string& price) {
    RECT priceRect = m_priceText->GetInfo().rect;
    priceRect.right = priceRect.left + m_priceText->MeasureText(price);
    m_priceText->SetRect(priceRect);

    const RECT note = m_estimatedText->GetInfo().rect;
    m_estimatedText->SetRect(
        RectAt({priceRect.right + layout::kEstimatedGap, note.top}, RectSize(note)));

    m_priceText->SetText(price);
    m_estimatedText->SetText(LoadResourceString(layout::kEstimatedString));
}

void CMoxCatalogPage::ShowCategory(const std::string& category) {
    TitleList titles;
    m_document.FilterGroupedTitles(titles, category);
    FillList(titles);
}

void CMoxCatalogPage::FillList(const TitleList& titles) {
    if (!m_titlesList)
        return;
    m_titlesList->FillTitleLists(titles);
    SelectTitle(nullptr);
    UpdateNavButtons();
}

void CMoxCatalogPage::EmptyTitles() {
    FillList({});
}

void CMoxCatalogPage::Reset() {
    SelectTitle(nullptr);
    m_introPending = true;
}

void CMoxCatalogPage::UpdateMediaButtons(const CMoxTitle* title) {
    ShowIfBuilt(m_audioButton, title && m_audioDevice && !m_audioDevice->HasError() &&
                                   CMoxTitle::ContentFileExists(title->GetAudio()));
    ShowIfBuilt(m_videoButton, title && m_titleVideo && !m_titleVideo->GetDevice().HasError() &&
                                   CMoxTitle::ContentFileExists(title->GetVideo()));
}

void CMoxCatalogPage::UpdateNavButtons() {
    const bool introPlaying = m_introVideo && m_introVideo->GetDevice().IsReady();
    ShowNavButtons(!introPlaying && m_titlesList && m_titlesList->HasRows());
}

void CMoxCatalogPage::ShowNavButtons(bool show) {
    ShowIfBuilt(m_previousButton, show);
    ShowIfBuilt(m_nextButton, show);
}

void CMoxCatalogPage::ShowDescButtons(bool show) {
    ShowIfBuilt(m_descriptionBack, show);
    ShowIfBuilt(m_descriptionForward, show);
}

const MessageMap& CMoxCatalogPage::GetMessageMap() const {
    static const MessageMap map{
        CMoxPage::GetMessageMap(),
        {
            On<&CMoxCatalogPage::OnShown>(PN_BROADCAST, PBC_SHOWN),
            On<&CMoxCatalogPage::OnHiding>(PN_BROADCAST, PBC_HIDING),
            On<&CMoxCatalogPage::OnVideoDone>(PN_NOTIFY, PNF_VIDEODONE),
            On<&CMoxCatalogPage::OnAudio>(PN_COMMAND, kCommandToggleAudio),
            On<&CMoxCatalogPage::OnVideo>(PN_COMMAND, kCommandToggleVideo),
            On<&CMoxCatalogPage::OnPreviousTitle>(PN_COMMAND, kCommandPreviousTitle),
            On<&CMoxCatalogPage::OnNextTitle>(PN_COMMAND, kCommandNextTitle),
            On<&CMoxCatalogPage::OnTitleSelected>(PN_COMMAND, kCommandTitleSelected),
        },
    };
    return map;
}

void CMoxCatalogPage::OnShown() {
    if (std::exchange(m_introPending, false))
        PlayIntroVideo();
}

void CMoxCatalogPage::OnHiding() {
    StopIntroVideo();
    StopTitleVideo();
    WaitSoundsDone();
}

void CMoxCatalogPage::OnVideoDone(CMoxEventContext& context) {
    if (context.source == m_titleVideo)
        StopTitleVideo();
    else if (context.source == m_introVideo)
        StopIntroVideo();
}

void CMoxCatalogPage::OnAudio() {
    if (m_audioDevice && m_audioDevice->IsOpen())
        StopTitleAudio();
    else
        PlayTitleAudio();
}

void CMoxCatalogPage::OnVideo() {
    if (m_titleVideo && m_titleVideo->IsVisibleInTree())
        StopTitleVideo();
    else
        PlayTitleVideo();
}

void CMoxCatalogPage::OnPreviousTitle() {
    if (m_titlesList)
        m_titlesList->SelectPrevious();
}

void CMoxCatalogPage::OnNextTitle() {
    if (m_titlesList)
        m_titlesList->SelectNext();
}

void CMoxCatalogPage::OnTitleSelected() {
    if (const CMoxTitle* title = m_titlesList ? m_titlesList->GetSelectedTitle() : nullptr)
        SelectTitle(title);
}
