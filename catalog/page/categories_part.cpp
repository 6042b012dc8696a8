#include "catalog/page/categories_part.h"

#include <utility>

#include "catalog/app/prev_app.h"
#include "catalog/page/descriptions.h"
#include "framework/parts/text_part.h"
#include "framework/tree/image_item.h"
#include "framework/tree/page.h"
#include "toolkit/cels/graphic.h"

namespace {

class CMoxAttractTimer : public CmfxTimer {
public:
    explicit CMoxAttractTimer(CMoxCategoriesPart& owner)
        : CmfxTimer(kPeriodMs, kUnlimited, true), m_owner(owner) {}

private:
    static constexpr int kPeriodMs = 500;

    bool Fire() override {
        m_owner.AdvanceAttract();
        return true;
    }

    CMoxCategoriesPart& m_owner;
};

// A list of the headings with room for only one, so scrolling it chooses the heading.
CMoxListPart& AddIndicator(CMoxPage& page) {
    const auto& [name, rect] = layout::kIndicator;
    CMoxListInfo info{name, &page, rect, RectSize(rect)};
    info.selectable = false;
    auto& indicator = page.AddChild<CMoxListPart>(info);
    indicator.Show(false);
    for (const layout::Category& category : layout::kCategoryButtons)
        indicator.AddItem(std::make_unique<CMoxImageItem>(CMoxResRef{category.headingCel}));
    return indicator;
}

CMoxTextPart& AddProductText(CMoxPage& page) {
    return page.AddChild<CMoxTextPart>(
        DescribeText(layout::kProduct, &page, GetPrevApp().GetFonts().font12.get()));
}

std::unique_ptr<CMoxGraphic> LoadCheckedCel(const layout::Button& button) {
    return CMoxResRef{button.firstCel + 1}.LoadCel();
}

}  // namespace

CMoxCategoriesPart::CMoxCategoriesPart(CMoxPage& page)
    : CMoxButtonGroupPart({layout::kCategories.name, &page, layout::kCategories.rect}),
      m_indicator(AddIndicator(page)),
      m_productText(AddProductText(page)) {
    for (const layout::Category& category : layout::kCategoryButtons)
        AddCategoryButton(category);
}

CMoxCategoriesPart::~CMoxCategoriesPart() = default;

void CMoxCategoriesPart::AddCategoryButton(const layout::Category& category) {
    CMoxCelButtonInfo info = DescribeButton(category.button, this);
    info.SetSound(PartSound::Enter, {layout::kCategoryEnterSound});
    info.SetSound(PartSound::Click, {category.clickSound});
    AddButton(info);
}

const MessageMap& CMoxCategoriesPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxButtonGroupPart::GetMessageMap(),
        {
            On<&CMoxCategoriesPart::StopAttract>(PN_BROADCAST, PBC_HIDING),
            On<&CMoxCategoriesPart::OnGroupSelect>(PN_NOTIFY, PNF_GROUPSELECT),
        },
    };
    return map;
}

void CMoxCategoriesPart::OnGroupSelect() {
    StopAttract();
    UpdateIndicator();
}

std::string CMoxCategoriesPart::GetSelectedCategory() const {
    const CMoxButtonPart* button = GetSelectedButton();
    return button ? button->GetInfo().name : kNoCategory;
}

void CMoxCategoriesPart::UpdateIndicator() {
    m_indicator.SetTopIndex(GetSelection());
    m_indicator.Show(IsVisibleInTree() && GetSelection() != kNoButton);
}

void CMoxCategoriesPart::SetProductText(std::string text) {
    m_productText.SetText(std::move(text));
}

void CMoxCategoriesPart::StartAttract() {
    if (m_attractTimer)
        return;
    m_attractTimer = std::make_unique<CMoxAttractTimer>(*this);
    for (std::size_t index = 0; index < m_attractCels.size(); ++index)
        m_attractCels[index] = LoadCheckedCel(layout::kCategoryButtons[index].button);
    GetMoxApp().GetTicker().AddTimer(m_attractTimer.get());
    m_attractStep = kNoButton;
    AdvanceAttract();
}

void CMoxCategoriesPart::AdvanceAttract() {
    m_attractStep = (m_attractStep + 1) % static_cast<int>(m_attractCels.size());
    Invalidate();
}

void CMoxCategoriesPart::StopAttract() {
    if (!m_attractTimer)
        return;
    m_attractTimer.reset();
    m_attractStep = kNoButton;
    m_attractCels = {};
    Invalidate();
}

// A button may be wider than its group, and is lit all over.
RECT CMoxCategoriesPart::GetDrawRect() const {
    RECT rect = GetAbsoluteRect();
    for (int index = 0; index < GetButtonCount(); ++index)
        rect = Union(rect, GetButton(index)->GetAbsoluteRect());
    return rect;
}

void CMoxCategoriesPart::DrawOver(CMoxCanvas& canvas, const RECT& clip) {
    if (const CMoxButtonPart* lit = GetButton(m_attractStep))
        lit->DrawImage(canvas, clip, m_attractCels[m_attractStep].get());
}
