#include "framework/host/document.h"

#include <utility>

bool CMoxDocument::AddPage(std::unique_ptr<CMoxPage> page) {
    if (!page)
        return false;
    std::unique_ptr<CMoxPage>& slot = m_pages[page->GetInfo().name];
    if (!m_homePage || m_homePage == slot.get())
        m_homePage = page.get();
    slot = std::move(page);
    return true;
}

CMoxPage* CMoxDocument::FindPage(const std::string& name) const {
    const auto found = m_pages.find(name);
    return found == m_pages.end() ? nullptr : found->second.get();
}

void CMoxDocument::SetSplashPage(std::unique_ptr<CMoxPage> page) {
    m_splashPage = std::move(page);
}

void CMoxDocument::DeleteContents() {
    m_splashPage.reset();
    m_homePage = nullptr;
    m_pages.clear();
}
