#include "framework/tree/page.h"

#include <utility>

#include "framework/host/app.h"
#include "framework/host/window.h"

CMoxPageInfo::CMoxPageInfo(std::string name, const CMoxFill& background)
    : CMoxPartInfo(std::move(name), nullptr, {}) {
    fill = background;
    SetDefaultRect();
}

std::unique_ptr<CMoxPartInfo> CMoxPageInfo::Clone() const {
    return std::make_unique<CMoxPageInfo>(*this);
}

std::unique_ptr<CMoxPart> CMoxPageInfo::CreatePart() const {
    return std::make_unique<CMoxPage>(*this);
}

void CMoxPageInfo::SetDefaultRect() {
    rect = RectAt({}, GetMoxApp().GetArea().size);
}

CMoxPage::CMoxPage() {
    m_page = this;
}

CMoxPage::CMoxPage(const CMoxPartInfo& info) : CMoxPage() {
    Init(info);
}

// A page that is deleted while it shows gets no more broadcasts: its handlers are gone already.
CMoxPage::~CMoxPage() {
    if (m_hostWindow)
        m_hostWindow->AbandonPage(*this);
    ExpireWeakRefs();
}

bool CMoxPage::IsCurrentPage() const {
    return m_hostWindow && m_hostWindow->GetPage() == this;
}
