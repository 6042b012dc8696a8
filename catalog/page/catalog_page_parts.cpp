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
    m_keptParts.emplace(kept, std::move(part));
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
    m_introVideo = BuildHiddenVideo(info);
}

void CMoxCatalogPage::BuildTitlesList(CMoxButtonInfo& back, CMoxButtonInfo& forward,
                                      CMoxButtonInfo* previous, CMoxButtonInfo* next) {
    const CMoxListInfo info{layout::kTitlesList.name, this, layout::kTitlesList.rect};
    m_titlesList = Keep(std::make_unique<CMoxTitlesListPart>(info, back, forward));
    m_previousButton = BuildCommandButton(previous, kCommandPreviousTitle);
    m_nextButton = BuildCommandButton(next, kCommandNextTitle);
}

void CMoxCatalogPage::BuildDetailParts(CMoxButtonInfo& descBack, CMoxButtonInfo& descForward) {
    const auto buildText = [this](const layout::Text& text, const UniqueFont& font) {
        return Keep(std::make_unique<CMoxTextPart>(DescribeText(text, this, font.get())));
    };
    const AppFonts& fonts = GetPrevApp().GetFonts();
    m_nameText = buildText(layout::kName, fonts.font14Bold);
    m_priceText = buildText(layout::kPrice, fonts.font16Bold);
    m_estimatedText = buildText(layout::kEstimated, fonts.font12);
    m_descriptionText = buildText(layout::kDescription, fonts.font12Bold);

    m_descriptionBack = Keep(CreateScrollButton(descBack, *m_descriptionText, PCM_BACK));
    m_descriptionForward = Keep(CreateScrollButton(descForward, *m_descriptionText, PCM_FWD));
    m_picture = Keep(std::make_unique<CMoxPicturePart>(
        CMoxPictureInfo{layout::kPicture.name, this, layout::kPicture.rect}));
}

void CMoxCatalogPage::BuildTitleVideo(CMoxVideoInfo& video, CMoxButtonInfo& button) {
    m_titleVideo = BuildHiddenVideo(video);
    m_videoButton = BuildCommandButton(&button, kCommandToggleVideo);
}

void CMoxCatalogPage::BuildTitleAudio(CMoxButtonInfo& button) {
    m_audioDevice = std::make_unique<CmfxMCIDevice>();
    m_audioButton = BuildCommandButton(&button, kCommandToggleAudio);
}

void CMoxCatalogPage::AddParts() {
    const std::initializer_list<const CMoxPart*> bottomToTop{
        m_titlesList,      m_nameText,        m_priceText,          m_estimatedText,
        m_descriptionText, m_descriptionBack, m_descriptionForward, m_picture,
        m_titleVideo,      m_introVideo,      m_audioButton,        m_videoButton,
        m_previousButton,  m_nextButton,
    };
    for (const CMoxPart* part : bottomToTop) {
        if (auto kept = m_keptParts.extract(part))
            AddChild(std::move(kept.mapped()));
    }
}
