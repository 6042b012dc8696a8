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
    : CMoxPage(CMoxPageInfo{std::move(pageName), CMoxFill::Cel(background)}), document_(document) {}

CMoxCatalogPage::~CMoxCatalogPage() = default;

void CMoxCatalogPage::SelectTitle(const CMoxTitle* title) {
    if (title == currentTitle_)
        return;
    // The new highlight need not wait for the title's files to be read.
    if (IsOnScreen())
        UpdateNow();
    ClearTitle();
    currentTitle_ = title;
    if (title)
        ShowDetails(*title);
}

void CMoxCatalogPage::ShowDetails(const CMoxTitle& title) {
    ShowNavButtons(true);
    ShowDescButtons(true);
    nameText_->SetText(title.IsGroup() ? title.GetGroupName() : title.GetName());
    if (title.ShowsPrice())
        ShowPrice(title.FormatPrice());
    descriptionText_->SetTextFile(title.GetDescriptionPath());
    picture_->SetPictureFile(title.GetImagePath());
    if (titleVideo_)
        titleVideo_->SetVideoFile(title.GetVideoPath());
    UpdateMediaButtons(&title);
}

void CMoxCatalogPage::ClearTitle() {
    StopAllMedia();
    nameText_->SetText({});
    priceText_->SetText({});
    estimatedText_->SetText({});
    descriptionText_->SetTextFile({});
    picture_->SetPictureFile({});
    ShowDescButtons(false);
    UpdateMediaButtons(nullptr);
    ShowNavButtons(false);
}

void CMoxCatalogPage::ShowPrice(const std::string& price) {
    RECT priceRect = priceText_->GetInfo().rect;
    priceRect.right = priceRect.left + priceText_->MeasureText(price);
    priceText_->SetRect(priceRect);

    const RECT note = estimatedText_->GetInfo().rect;
    estimatedText_->SetRect(
        RectAt({priceRect.right + layout::kEstimatedGap, note.top}, RectSize(note)));

    priceText_->SetText(price);
    estimatedText_->SetText(LoadResourceString(layout::kEstimatedString));
}

void CMoxCatalogPage::ShowCategory(const std::string& category) {
    TitleList titles;
    document_.FilterGroupedTitles(titles, category);
    FillList(titles);
}

void CMoxCatalogPage::FillList(const TitleList& titles) {
    if (!titlesList_)
        return;
    titlesList_->FillTitleLists(titles);
    SelectTitle(nullptr);
    UpdateNavButtons();
}

void CMoxCatalogPage::EmptyTitles() {
    FillList({});
}

void CMoxCatalogPage::Reset() {
    SelectTitle(nullptr);
    introPending_ = true;
}

void CMoxCatalogPage::UpdateMediaButtons(const CMoxTitle* title) {
    ShowIfBuilt(audioButton_, title && audioDevice_ && !audioDevice_->HasError() &&
                                  CMoxTitle::ContentFileExists(title->GetAudio()));
    ShowIfBuilt(videoButton_, title && titleVideo_ && !titleVideo_->GetDevice().HasError() &&
                                  CMoxTitle::ContentFileExists(title->GetVideo()));
}

void CMoxCatalogPage::UpdateNavButtons() {
    const bool introPlaying = introVideo_ && introVideo_->GetDevice().IsReady();
    ShowNavButtons(!introPlaying && titlesList_ && titlesList_->HasRows());
}

void CMoxCatalogPage::ShowNavButtons(bool show) {
    ShowIfBuilt(previousButton_, show);
    ShowIfBuilt(nextButton_, show);
}

void CMoxCatalogPage::ShowDescButtons(bool show) {
    ShowIfBuilt(descriptionBack_, show);
    ShowIfBuilt(descriptionForward_, show);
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
    if (std::exchange(introPending_, false))
        PlayIntroVideo();
}

void CMoxCatalogPage::OnHiding() {
    StopIntroVideo();
    StopTitleVideo();
    WaitSoundsDone();
}

void CMoxCatalogPage::OnVideoDone(CMoxEventContext& context) {
    if (context.source == titleVideo_)
        StopTitleVideo();
    else if (context.source == introVideo_)
        StopIntroVideo();
}

void CMoxCatalogPage::OnAudio() {
    if (audioDevice_ && audioDevice_->IsOpen())
        StopTitleAudio();
    else
        PlayTitleAudio();
}

void CMoxCatalogPage::OnVideo() {
    if (titleVideo_ && titleVideo_->IsVisibleInTree())
        StopTitleVideo();
    else
        PlayTitleVideo();
}

void CMoxCatalogPage::OnPreviousTitle() {
    if (titlesList_)
        titlesList_->SelectPrevious();
}

void CMoxCatalogPage::OnNextTitle() {
    if (titlesList_)
        titlesList_->SelectNext();
}

void CMoxCatalogPage::OnTitleSelected() {
    if (const CMoxTitle* title = titlesList_ ? titlesList_->GetSelectedTitle() : nullptr)
        SelectTitle(title);
}
