#include "catalog/titles/app_doc.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "catalog/app/prev_app.h"
#include "catalog/page/preview_page.h"
#include "framework/support/file_finder.h"

namespace {

// Behind the titles whose key is the same.
void InsertSorted(TitleList& titles, const CMoxTitle& title, const auto& keyOf) {
    titles.insert(std::ranges::upper_bound(titles, keyOf(&title), {}, keyOf), &title);
}

}  // namespace

void CMoxAppDoc::LoadCatalog() {
    const std::string folder = GetPrevApp().GetPreviewDir();
    CmfxFileFinder finder{CmfxPath{"*.TTL", folder}.GetFullPath()};
    std::string path;
    DWORD attributes = 0;
    while (finder.FindNext(path, attributes)) {
        const CMoxTitle& title =
            *m_titles.emplace_back(std::make_unique<CMoxTitle>(CmfxPath{path}));
        InsertByName(title);
        InsertByGroup(title);
    }

    const CmfxPath credits{"CREDITS.DAT", folder};
    if (FileExists(credits.GetFullPath()))
        m_credits = std::make_unique<CMoxTitle>(credits);
}

void CMoxAppDoc::InsertByName(const CMoxTitle& title) {
    InsertSorted(m_titlesByName, title,
                 [](const CMoxTitle* other) { return std::tie(other->GetName()); });
}

void CMoxAppDoc::InsertByGroup(const CMoxTitle& title) {
    InsertSorted(m_titlesByGroup, title, [](const CMoxTitle* other) {
        return std::tie(other->GetGroupName(), other->GetName());
    });
}

void CMoxAppDoc::FilterTitles(const TitleList* source, TitleList& destination,
                              std::string_view category, bool includeGroups) const {
    for (const CMoxTitle* title : source ? *source : m_titlesByName) {
        if ((includeGroups || !title->IsGroup()) && title->HasCategory(category))
            destination.push_back(title);
    }
}

void CMoxAppDoc::FilterGroupedTitles(TitleList& destination, std::string_view category) const {
    FilterTitles(&m_titlesByGroup, destination, category, true);
}

void CMoxAppDoc::CreatePages() {
    AddPage(std::make_unique<CMoxPreviewPage>(*this));
}

// The pages borrow the titles, and so go first.
void CMoxAppDoc::DeleteContents() {
    CMoxDocument::DeleteContents();
    DeleteTitles();
}

void CMoxAppDoc::DeleteTitles() {
    m_titlesByName.clear();
    m_titlesByGroup.clear();
    m_titles.clear();
    m_credits.reset();
}
