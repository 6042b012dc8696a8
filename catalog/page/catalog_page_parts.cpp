// How the catalog layer makes its parts.
#include <initializer_list>
#include <utility>

#include "catalog/app/prev_app.h"
#include "catalog/page/catalog_page.h"
#include "catalog/page/commands.h"
#include "catalog/page/descriptions.h"
#include "catalog/page/titles_list_part.h"
#include "framework/parts/picture_part.h"
#include "framework/parts/text_part.h"
#include "framework/parts/video_part.h"

template <typename Part>
Part* CMoxCatalogPage::Keep(std::unique_ptr<Part> part) {
    Part* kept = part.get();
    keptParts_.emplace(kept, std::move(part));
    return kept;
}

CMoxPart* CMoxCatalogPage::BuildCommandButton(CMoxButtonInfo* info, UINT command) {
    if (!info)
        return nullptr;
    info->click = {PN_COMMAND, command};
    info->mouseMode = MouseMode::Button;
    return Keep(info->CreatePart());
}

CMoxVideoPart* CMoxCatalogPage::BuildHiddenVideo(CMoxVideoInfo& info) {
    info.SetOptions(CMoxVideoInfo::kStopOnPress | CMoxVideoInfo::kCloseAtEnd, true);
    CMoxVideoPart* video = Keep(std::make_unique<CMoxVideoPart>(info));
    video->Show(false);
    return video;
}

void CMoxCatalogPage::BuildIntroVideo(std::string file, const RECT& rect) {
    CMoxVideoInfo info{layout::kIntroVideo.name, this, rect, std::move(file)};
    introVideo_ = BuildHiddenVideo(info);
}

void CMoxCatalogPage::BuildTitlesList(CMoxButtonInfo& back, CMoxButtonInfo& forward,
                                      CMoxButtonInfo* previous, CMoxButtonInfo* next) {
    const CMoxListInfo info{layout::kTitlesList.name, this, layout::kTitlesList.rect};
    titlesList_ = Keep(std::make_unique<CMoxTitlesListPart>(info, back, forward));
    previousButton_ = BuildCommandButton(previous, kCommandPreviousTitle);
    nextButton_ = BuildCommandButton(next, kCommandNextTitle);
}

void CMoxCatalogPage::BuildDetailParts(CMoxButtonInfo& descBack, CMoxButtonInfo& descForward) {
    const auto buildText = [this](const layout::Text& text, const UniqueFont& font) {
        return Keep(std::make_unique<CMoxTextPart>(DescribeText(text, this, font.get())));
    };
    const AppFonts& fonts = GetPrevApp().GetFonts();
    nameText_ = buildText(layout::kName, fonts.font14Bold);
    priceText_ = buildText(layout::kPrice, fonts.font16Bold);
    estimatedText_ = buildText(layout::kEstimated, fonts.font12);
    descriptionText_ = buildText(layout::kDescription, fonts.font12Bold);

    descriptionBack_ = Keep(CreateScrollButton(descBack, *descriptionText_, PCM_BACK));
    descriptionForward_ = Keep(CreateScrollButton(descForward, *descriptionText_, PCM_FWD));
    picture_ = Keep(std::make_unique<CMoxPicturePart>(
        CMoxPictureInfo{layout::kPicture.name, this, layout::kPicture.rect}));
}

void CMoxCatalogPage::BuildTitleVideo(CMoxVideoInfo& video, CMoxButtonInfo& button) {
    titleVideo_ = BuildHiddenVideo(video);
    videoButton_ = BuildCommandButton(&button, kCommandToggleVideo);
}

void CMoxCatalogPage::BuildTitleAudio(CMoxButtonInfo& button) {
    audioDevice_ = std::make_unique<CmfxMCIDevice>();
    audioButton_ = BuildCommandButton(&button, kCommandToggleAudio);
}

void CMoxCatalogPage::AddParts() {
    const std::initializer_list<const CMoxPart*> bottomToTop{
        titlesList_,      nameText_,           priceText_,      estimatedText_, descriptionText_,
        descriptionBack_, descriptionForward_, picture_,        titleVideo_,    introVideo_,
        audioButton_,     videoButton_,        previousButton_, nextButton_,
    };
    for (const CMoxPart* part : bottomToTop) {
        if (auto kept = keptParts_.extract(part))
            AddChild(std::move(kept.mapped()));
    }
}
