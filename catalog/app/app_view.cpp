#include "catalog/app/app_view.h"

#include "catalog/app/commands.h"
#include "catalog/app/prev_app.h"
#include "catalog/page/catalog_page.h"
#include "catalog/page/layout.h"
#include "framework/host/document.h"

const MessageMap& CMoxAppView::GetMessageMap() const {
    static const MessageMap map{
        CMoxView::GetMessageMap(),
        {
            On<&CMoxAppView::OnViewLaunch>(CN_COMMAND, ID_VIEW_LAUNCH),
            On<&CMoxAppView::OnViewCredits>(CN_COMMAND, ID_VIEW_CREDITS),
            On<&CMoxAppView::OnViewPreview>(CN_COMMAND, ID_VIEW_PREVIEW),
        },
    };
    return map;
}

void CMoxAppView::OnViewLaunch() {
    GetPrevApp().LaunchTitle();
}

// The catalog has no page of this name, so the screen goes blank.
void CMoxAppView::OnViewCredits() {
    ShowPage("Credits");
}

void CMoxAppView::OnViewPreview() {
    if (auto* page = dynamic_cast<CMoxCatalogPage*>(GetMoxDocument().FindPage(layout::kPageName)))
        page->Reset();
    ShowPage(layout::kPageName);
}
