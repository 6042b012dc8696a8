#include "framework/host/document.h"

#include <utility>

bool CMoxDocument::AddPage(std::unique_ptr<CMoxPage> page) {
    if (!page)
        return false;
    std::unique_ptr<CMoxPage>& slot = pages_[page->GetInfo().name];
    if (!homePage_ || homePage_ == slot.get())
        homePage_ = page.get();
    slot = std::move(page);
    return true;
}

CMoxPage* CMoxDocument::FindPage(const std::string& name) const {
    const auto found = pages_.find(name);
    return found == pages_.end() ? nullptr : found->second.get();
}

void CMoxDocument::SetSplashPage(std::unique_ptr<CMoxPage> page) {
    splashPage_ = std::move(page);
}

void CMoxDocument::DeleteContents() {
    splashPage_.reset();
    homePage_ = nullptr;
    pages_.clear();
}
