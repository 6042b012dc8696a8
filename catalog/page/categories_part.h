// The column of category buttons. It adds two more parts to its page: the indicator, which is the
// chosen category's heading, and a line for the name of the chosen product. Its attract animation
// lights the buttons in turn, to invite a first click.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "catalog/page/layout.h"
#include "framework/parts/button_group_part.h"

class CMoxListPart;
class CMoxTextPart;

class CMoxCategoriesPart : public CMoxButtonGroupPart {
public:
    // Stands for no choice. It is no title's category, where the empty word would be every title's.
    static constexpr const char* kNoCategory = "~~~~~";

    explicit CMoxCategoriesPart(CMoxPage& page);
    ~CMoxCategoriesPart() override;

    std::string GetSelectedCategory() const;
    void ClearCategory() { ClearSelection(); }
    void UpdateIndicator();
    void SetProductText(std::string text);

    // A choice stops the animation, and so does hiding the page.
    void StartAttract();
    void StopAttract();
    void AdvanceAttract();

protected:
    RECT GetDrawRect() const override;
    void DrawOver(CMoxCanvas& canvas, const RECT& clip) override;
    const MessageMap& GetMessageMap() const override;

private:
    void AddCategoryButton(const layout::Category& category);
    void OnGroupSelect();

    CMoxListPart& m_indicator;
    CMoxTextPart& m_productText;

    // These exist only while the animation runs.
    std::unique_ptr<CmfxTimer> m_attractTimer;
    std::array<std::unique_ptr<CMoxGraphic>, layout::kCategoryButtons.size()> m_attractCels;
    int m_attractStep = kNoButton;
};
