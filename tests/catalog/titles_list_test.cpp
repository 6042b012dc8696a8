#include <memory>
#include <utility>

#include "catalog/page/commands.h"
#include "catalog/page/descriptions.h"
#include "catalog/page/titles_list_part.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/framework/probe.h"

namespace {

constexpr POINT kBackArrow{304, 74};
constexpr POINT kForwardArrow{304, 98};

// The list alone on a page that logs its commands, each with the title that is selected then. The
// rows are [A, -], [B], [C, D], [E, F], [G, -], where B is a group entry.
class TitlesList : public CatalogFixture {
protected:
    TitlesList() {
        for (const char* name : {"A", "C", "D", "E", "F", "G"})
            AddTitle(name);
        AddTitle("B", "CATEGORIES=GROUP");
        Start();

        auto page =
            std::make_unique<Probe<CMoxPage>>(CMoxPageInfo{"List", CMoxFill::Solid(kWhite)});
        page->onEvent = [this](const CMoxEventContext& context) { Note(context.event); };
        CMoxCelButtonInfo back = DescribeButton(layout::kTitlesBack, nullptr);
        CMoxCelButtonInfo forward = DescribeButton(layout::kTitlesForward, nullptr);
        list = &page->AddChild<CMoxTitlesListPart>(
            CMoxListInfo{"Titles", page.get(), layout::kTitlesList.rect}, back, forward);
        list->SetListMode(ListMode::Thumbnails);
        list->FillTitleLists(Document().GetTitlesByName());
        DrivenWindow().SetPage(page.get());
        Document().AddPage(std::move(page));
    }

    std::string Selected() const {
        const CMoxTitle* title = list->GetSelectedTitle();
        return title ? title->GetName() : "none";
    }

    Log TakeCommands() { return std::exchange(m_commands, {}); }

    // The bounds of the highlight's pixels.
    RECT Highlight() {
        const RECT area = layout::kTitlesList.rect;
        const std::vector<COLORREF> pixels = PixelsIn(area);
        RECT bounds{};
        for (int i = 0; i < std::ssize(pixels); ++i) {
            const POINT at{area.left + i % RectWidth(area), area.top + i / RectWidth(area)};
            if (pixels[i] == kHighlight)
                bounds = Union(bounds, RectAt(at, {1, 1}));
        }
        return bounds;
    }

    CMoxTitlesListPart* list = nullptr;

private:
    void Note(const CMoxEvent& event) {
        if (event == CMoxEvent{PN_COMMAND, kCommandTitleSelected})
            m_commands.push_back(Selected());
        else if (event == CMoxEvent{PN_COMMAND, kCommandTitleDoubleClicked})
            m_commands.push_back("double " + Selected());
    }

    Log m_commands;
};

TEST_F(TitlesList, APressPicksAndHighlightsTheThumbnailUnderIt) {
    const struct {
        POINT point;
        Log commands;
        RECT highlight;
    } presses[] = {
        {LeftOfRow(0), {"none", "A"}, {82, 70, 183, 156}},
        {RightOfRow(1), {"none", "B"}, {82, 156, 284, 242}},
        {RightOfRow(0), {}, {82, 156, 284, 242}},
        {{182, 280}, {"none", "C"}, {82, 242, 183, 328}},
        {{183, 280}, {"D"}, {183, 242, 284, 328}},
        {RightOfRow(3), {"none", "F"}, {183, 328, 284, 414}},
        // The row has forgotten its side.
        {LeftOfRow(2), {"none", "C"}, {82, 242, 183, 328}},
    };
    for (const auto& [point, commands, highlight] : presses) {
        SCOPED_TRACE(testing::PrintToString(point));
        Click(point);
        EXPECT_EQ(TakeCommands(), commands);
        EXPECT_EQ(Highlight(), highlight);
    }
}

TEST_F(TitlesList, ADoubleClickCountsOnlyOnATitle) {
    DoubleClick(LeftOfRow(0));
    EXPECT_EQ(TakeCommands(), (Log{"none", "A", "double A"}));
    DoubleClick(RightOfRow(0));
    EXPECT_EQ(TakeCommands(), Log{});
}

TEST_F(TitlesList, TheArrowsScrollByARowAndShowOnlyWhenRowsDoNotFit) {
    Click(kForwardArrow);
    Click(LeftOfRow(3));
    EXPECT_EQ(Selected(), "G");
    Click(kBackArrow);
    Click(LeftOfRow(3));
    EXPECT_EQ(Selected(), "E");

    TitleList fourRows = Document().GetTitlesByName();
    fourRows.pop_back();
    list->FillTitleLists(fourRows);
    EXPECT_EQ(Selected(), "none");
    EXPECT_EQ(PartAt(kBackArrow), "List");
    EXPECT_EQ(PartAt(kForwardArrow), "List");
}

TEST_F(TitlesList, NextAndPreviousVisitEveryTitleAndGoRound) {
    for (int i = 0; i < 7; ++i)
        list->SelectNext();
    EXPECT_EQ(TakeCommands(), (Log{"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(Highlight(), (RECT{82, 328, 183, 414}));
    list->SelectNext();
    EXPECT_EQ(TakeCommands(), Log{"A"});
    EXPECT_EQ(Highlight(), (RECT{82, 70, 183, 156}));

    for (int i = 0; i < 7; ++i)
        list->SelectPrevious();
    EXPECT_EQ(TakeCommands(), (Log{"G", "F", "E", "D", "C", "B", "A"}));

    list->FillTitleLists({});
    TakeCommands();
    list->SelectNext();
    list->SelectPrevious();
    EXPECT_EQ(TakeCommands(), Log{});
}

// Going round, the only row turns to its other title, which the page must be told of.
TEST_F(TitlesList, NextAndPreviousReportEachTurnOfTheOnlyRow) {
    const TitleList all = Document().GetTitlesByName();
    const struct {
        TitleList titles;
        Log next, previous;
        RECT highlight;
    } cases[] = {
        {{all[0], all[2]}, {"A", "C", "A"}, {"C"}, {183, 70, 284, 156}},
        {{all[0]}, {"A"}, {}, {82, 70, 183, 156}},
        {{all[1]}, {"B"}, {}, {82, 70, 284, 156}},
    };
    for (const auto& [titles, next, previous, highlight] : cases) {
        SCOPED_TRACE(next.front());
        list->FillTitleLists(titles);
        TakeCommands();
        for (int i = 0; i < 3; ++i)
            list->SelectNext();
        EXPECT_EQ(TakeCommands(), next);
        list->SelectPrevious();
        EXPECT_EQ(TakeCommands(), previous);
        EXPECT_EQ(Highlight(), highlight);
    }
}

TEST_F(TitlesList, ASwitchOfModeSilentlyKeepsTheSelectedTitle) {
    Click(RightOfRow(2));
    TakeCommands();

    list->SetListMode(ListMode::Text);
    EXPECT_EQ(Selected(), "D");
    EXPECT_EQ(TakeCommands(), Log{});
    EXPECT_EQ(Highlight(), (RECT{82, 142, 284, 166}));
    EXPECT_EQ(PartAt(kForwardArrow), "List");
    EXPECT_THAT(PixelsIn({82, 70, 284, 94}), testing::Contains(testing::Ne(kWhite))) << "A's name";

    Click({100, 225});
    EXPECT_EQ(TakeCommands(), (Log{"G", "G"}));
    list->SetListMode(ListMode::Thumbnails);
    EXPECT_EQ(Selected(), "G");
    EXPECT_EQ(Highlight(), (RECT{82, 328, 183, 414}));
    EXPECT_EQ(PartAt(kForwardArrow), "TitlesFwd");
}

TEST_F(TitlesList, WithNothingSelectedASwitchOfModeSelectsNothingAndPreviousTakesTheFirst) {
    Click(kForwardArrow);
    list->SetListMode(ListMode::Text);
    list->SetListMode(ListMode::Thumbnails);
    EXPECT_EQ(Selected(), "none");

    list->SelectPrevious();
    EXPECT_EQ(TakeCommands(), Log{"A"});
    EXPECT_EQ(Highlight(), (RECT{82, 70, 183, 156}));
}

}  // namespace
