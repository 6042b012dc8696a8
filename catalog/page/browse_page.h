// The middle layer of the Preview page. It gives the catalog layer its background, buttons and
// videos, and ties the category buttons to the list of titles.
#pragma once

#include "catalog/page/catalog_page.h"

class CMoxCategoriesPart;

class CMoxBrowsePage : public CMoxCatalogPage {
public:
    explicit CMoxBrowsePage(CMoxAppDoc& document);

protected:
    // A subclass calls this after AddParts, so that the buttons' labels lie over the list.
    void BuildCategories();
    CMoxCategoriesPart& GetCategories() const { return *m_categories; }

    const MessageMap& GetMessageMap() const override;
    void OnCategorySelected(CMoxEventContext& context);
    void OnTitleSelected();

private:
    void BuildDescButtons();
    void BuildTitlesButtons();
    void BuildVideo();

    CMoxCategoriesPart* m_categories = nullptr;
};
