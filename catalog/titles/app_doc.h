// The catalog's document: all the titles in two orders, the credits, and the one page.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "catalog/titles/title.h"
#include "framework/host/document.h"

class CMoxAppDoc : public CMoxDocument {
public:
    // Adds a title for every *.TTL in the titles folder, and reads the credits from CREDITS.DAT.
    void LoadCatalog();

    // Both go by the bytes of the names, so capitals come first. Titles that compare equal stay in
    // the order in which they were found.
    const TitleList& GetTitlesByName() const { return m_titlesByName; }
    const TitleList& GetTitlesByGroup() const { return m_titlesByGroup; }
    // In neither list. Null without the file.
    const CMoxTitle* GetCredits() const { return m_credits.get(); }

    // These append the titles that have the category, which all have when it is empty. A null
    // source stands for the titles by name.
    void FilterTitles(const TitleList* source, TitleList& destination, std::string_view category,
                      bool includeGroups) const;
    void FilterGroupedTitles(TitleList& destination, std::string_view category) const;

    void CreatePages() override;
    void DeleteContents() override;

private:
    void InsertByName(const CMoxTitle& title);
    void InsertByGroup(const CMoxTitle& title);
    void DeleteTitles();

    std::vector<std::unique_ptr<CMoxTitle>> m_titles;
    TitleList m_titlesByName;
    TitleList m_titlesByGroup;
    std::unique_ptr<CMoxTitle> m_credits;
};
