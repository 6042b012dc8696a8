// A list item that is a cel, centred in its cell.
#pragma once

#include <memory>

#include "framework/tree/list_item.h"
#include "framework/tree/res_ref.h"

class CMoxImageItem : public CMoxListItem {
public:
    // An item without a cel for the selected state shows that state by inverting its cell.
    explicit CMoxImageItem(const CMoxResRef& normal, const CMoxResRef& selected = {});
    ~CMoxImageItem() override;

    void Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) override;

private:
    std::unique_ptr<CMoxGraphic> m_normal;
    std::unique_ptr<CMoxGraphic> m_selected;
};
