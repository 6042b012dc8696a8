#include "catalog/page/delete_page.h"

#include "catalog/page/descriptions.h"
#include "framework/host/commands.h"

CMoxDeletePage::CMoxDeletePage() {
    CMoxPageInfo info{layout::kDeletePage.name, CMoxFill::Cel({layout::kDeletePageCel})};
    info.rect = layout::kDeletePage.rect;
    Init(info);

    AddChild(DescribeButton(layout::kDeleteButton, this, {CN_COMMAND, ID_DLG_YES}).CreatePart());
    AddChild(DescribeButton(layout::kSaveButton, this, {CN_COMMAND, ID_DLG_NO}).CreatePart());
}
