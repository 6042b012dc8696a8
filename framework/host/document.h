// A document that owns a program's pages and knows them by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/tree/page.h"
#include "platform/window/document.h"

using CMoxPageMap = std::map<std::string, std::unique_ptr<CMoxPage>>;

class CMoxDocument : public CDocument {
public:
    // The first page is the home page. A page deletes and replaces the one that had its name, also
    // as the home page. False for null.
    bool AddPage(std::unique_ptr<CMoxPage> page);
    // Null when no page has the name.
    CMoxPage* FindPage(const std::string& name) const;
    CMoxPage* GetHomePage() const { return m_homePage; }

    // The splash page shows while the data loads, and for at least its time.
    void SetSplashPage(std::unique_ptr<CMoxPage> page);
    void SetSplashTime(int milliseconds) { m_splashTime = milliseconds; }
    CMoxPage* GetSplashPage() const { return m_splashPage.get(); }
    int GetSplashTime() const { return m_splashTime; }

    void DeleteContents() override;

    // The view calls these in this order when it starts.
    virtual void CreatePages() {}
    virtual void LoadData() {}
    virtual void LoadCompleted() {}

private:
    CMoxPageMap m_pages;
    CMoxPage* m_homePage = nullptr;
    std::unique_ptr<CMoxPage> m_splashPage;
    int m_splashTime = 0;
};
