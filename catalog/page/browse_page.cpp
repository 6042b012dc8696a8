#include "catalog/page/browse_page.h"

#include "catalog/app/prev_app.h"
#include "catalog/page/categories_part.h"
#include "catalog/page/commands.h"
#include "catalog/page/descriptions.h"
#include "catalog/page/titles_list_part.h"
#include "framework/parts/video_info.h"

CMoxBrowsePage::CMoxBrowsePage(CMoxAppDoc& document)
    : CMoxCatalogPage(document, layout::kPageName, {layout::kBackgroundCel}) {
    BuildDescButtons();
    BuildTitlesButtons();
    BuildVideo();
    const CmfxPath intro{"NIMBAL.AVI", GetPrevApp().GetMediaDir()};
    BuildIntroVideo(intro.GetFullPath(), layout::kIntroVideo.rect);
    ClearTitle();
}

void CMoxBrowsePage::BuildDescButtons() {
    CMoxCelButtonInfo back = DescribeButton(layout::kDescriptionBack, nullptr);
    CMoxCelButtonInfo forward = DescribeButton(layout::kDescriptionForward, nullptr);
    BuildDetailParts(back, forward);
}

void CMoxBrowsePage::BuildTitlesButtons() {
    CMoxCelButtonInfo back = DescribeButton(layout::kTitlesBack, nullptr);
    CMoxCelButtonInfo forward = DescribeButton(layout::kTitlesForward, nullptr);
    BuildTitlesList(back, forward, nullptr, nullptr);
}

void CMoxBrowsePage::BuildVideo() {
    CMoxVideoInfo video{layout::kVideo.name, this, layout::kVideo.rect};
    video.fill.SetCel({layout::kVideoFrameCel});
    video.windowRect = layout::kVideoWindowInFrame;
    CMoxCelButtonInfo button = DescribeButton(layout::kVideoButton, this);
    BuildTitleVideo(video, button);
}

void CMoxBrowsePage::BuildCategories() {
    m_categories = &AddChild<CMoxCategoriesPart>(*this);
}

const MessageMap& CMoxBrowsePage::GetMessageMap() const {
    static const MessageMap map{
        CMoxCatalogPage::GetMessageMap(),
        {
            On<&CMoxBrowsePage::OnCategorySelected>(PN_NOTIFY, PNF_GROUPSELECT),
            On<&CMoxBrowsePage::OnTitleSelected>(PN_COMMAND, kCommandTitleSelected),
        },
    };
    return map;
}

void CMoxBrowsePage::OnCategorySelected(CMoxEventContext& context) {
    m_categories->SetProductText({});
    if (context.source == m_categories)
        ShowCategory(m_categories->GetSelectedCategory());
}

void CMoxBrowsePage::OnTitleSelected() {
    const CMoxTitle* title = GetTitlesList()->GetSelectedTitle();
    m_categories->SetProductText(title ? title->GetDisplayName() : "");
    CMoxCatalogPage::OnTitleSelected();
}
