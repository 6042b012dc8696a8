#include "framework/parts/list_part.h"

#include "framework/parts/button_part.h"
#include "framework/parts/scroll_buttons_part.h"
#include "framework/tree/drawing.h"
#include "tests/framework/parts/parts_fixture.h"
#include "tests/support/toolkit/cel_resources.h"
#include "toolkit/cels/graphic.h"

namespace {

constexpr int kNoItem = CMoxListPart::kNoItem;

// Paints its cell, shrunk by an inset, and counts its own kind.
class Swatch : public CMoxListItem {
public:
    Swatch(COLORREF color, int inset) : m_color(color), m_inset(inset) { ++alive; }
    ~Swatch() override { --alive; }

    void Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) override {
        DrawSolid(canvas, Inflated(rect, -m_inset, -m_inset), selected ? kWhite : m_color);
    }

    static inline int alive = 0;

private:
    COLORREF m_color;
    int m_inset;
};

class ListPart : public PartsFixture {
protected:
    ListPart() { LeaveOutMouseEvents(); }

    // Its cells are 50 by 20, and it lies at (100, 50).
    CMoxListInfo Grid(int columns, int rows, bool columnMajor = false) {
        const RECT rect = RectAt({100, 50}, {50 * columns, 20 * rows});
        return {"List", page.get(), rect, {50, 20}, columnMajor};
    }

    // Item n has the colour n + 1.
    CMoxListPart& AddList(const CMoxListInfo& info, int count, int inset = 5) {
        auto& list = Add<CMoxListPart>(info);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(list.AddItem(std::make_unique<Swatch>(i + 1, inset)), i);
        return list;
    }
};

TEST_F(ListPart, KeepsItsCellBetweenOnePixelAndItsOwnSize) {
    const struct {
        SIZE part, asked, cell, grid;
    } cases[] = {
        {{200, 100}, {50, 20}, {50, 20}, {4, 5}},   {{200, 100}, {0, -4}, {1, 1}, {200, 100}},
        {{200, 100}, {300, 40}, {200, 40}, {1, 2}}, {{0, 1}, {50, 20}, {1, 1}, {0, 1}},
        {{-8, -8}, {50, 20}, {1, 1}, {0, 0}},
    };
    for (const auto& [part, asked, cell, grid] : cases) {
        const auto& list = AddList({"List", page.get(), RectAt({}, part), asked}, 2);
        EXPECT_EQ(list.GetCellSize(), cell);
        EXPECT_EQ((SIZE{list.GetColumns(), list.GetRows()}), grid);
    }

    auto& list = AddList(Grid(4, 5), 0);
    list.SetRect({0, 0, 110, 10});
    EXPECT_EQ(list.GetCellSize(), (SIZE{50, 10}));
    EXPECT_EQ(list.GetPageSize(), 2);
}

TEST_F(ListPart, LaysItsItemsAlongRowsOrDownColumns) {
    auto& rows = AddList(Grid(4, 5), 40);
    rows.SetTopIndex(8);
    EXPECT_EQ(rows.GetItemRect(9), (RECT{50, 0, 100, 20}));
    EXPECT_EQ(rows.GetAbsoluteItemRect(27), (RECT{250, 130, 300, 150}));
    auto& columns = AddList(Grid(4, 5, true), 40);
    columns.SetTopIndex(10);
    EXPECT_EQ(columns.GetItemRect(17), (RECT{50, 40, 100, 60}));

    for (const CMoxListPart* list : {&rows, &columns}) {
        const int top = list->GetTopIndex();
        for (int i = top; i < top + 20; ++i) {
            const RECT cell = list->GetAbsoluteItemRect(i);
            EXPECT_EQ(list->ItemFromPoint({cell.left, cell.top}), i);
            EXPECT_EQ(list->ItemFromPoint({cell.right - 1, cell.bottom - 1}), i);
        }
        EXPECT_EQ(list->GetItemRect(top - 1), RECT{});
        EXPECT_EQ(list->GetAbsoluteItemRect(top + 20), RECT{});
    }
}

TEST_F(ListPart, HasNoItemOutsideItsGridOrAfterItsLastOne) {
    CMoxListInfo info = Grid(2, 2);
    info.rect = {100, 50, 220, 100};
    const auto& full = AddList(info, 9);
    for (const POINT point : {POINT{99, 55}, {105, 49}, {200, 55}, {105, 90}, {220, 55}})
        EXPECT_EQ(full.ItemFromPoint(point), kNoItem) << point.x << ", " << point.y;

    const auto& partlyFilled = AddList(info, 3);
    EXPECT_EQ(partlyFilled.ItemFromPoint({155, 75}), kNoItem);
    EXPECT_EQ(partlyFilled.GetItem(3), nullptr);
    EXPECT_EQ(partlyFilled.GetItem(kNoItem), nullptr);
}

TEST_F(ListPart, ScrollsByWholeLinesAndSaysSoOnlyWhenItMoves) {
    const UINT commands[] = {PCM_BACK, PCM_FWD,  PCM_PAGEFWD,  PCM_END,
                             PCM_END,  PCM_BACK, PCM_PAGEBACK, PCM_HOME};
    const struct {
        CMoxListInfo info;
        int count;
        std::vector<int> tops;
    } cases[] = {
        {Grid(1, 4), 10, {0, 1, 5, 6, 6, 5, 1, 0}},
        {Grid(1, 4, true), 10, {0, 4, 4, 4, 4, 0, 0, 0}},
        {Grid(2, 3), 21, {0, 2, 8, 14, 14, 12, 6, 0}},
        {Grid(2, 3, true), 21, {0, 3, 9, 15, 15, 12, 6, 0}},
        {Grid(2, 2), 7, {0, 2, 2, 2, 2, 0, 0, 0}},
        {Grid(1, 4), 3, std::vector(8, 0)},
        {Grid(0, 4), 9, std::vector(8, 0)},
    };
    for (const auto& [info, count, expected] : cases) {
        auto& list = AddList(info, count);
        std::vector<int> tops;
        for (const UINT command : commands) {
            const int before = list.GetTopIndex();
            CMoxEvent{PN_COMMAND, command}.SendEventDirect(list);
            tops.push_back(list.GetTopIndex());
            EXPECT_EQ(TakeEvents(), tops.back() == before ? Log{} : Log{"List SCROLLED"});
        }
        EXPECT_EQ(tops, expected);
    }
}

TEST_F(ListPart, AsksBeforeItChangesItsSelection) {
    auto& list = AddList(Grid(1, 2), 5);
    EXPECT_TRUE(list.SetSelection(4));
    EXPECT_TRUE(list.SetSelection(4));
    EXPECT_FALSE(list.SetSelection(5));
    EXPECT_FALSE(list.SetSelection(-2));
    EXPECT_EQ(TakeEvents(), (Log{"List SELCHANGING", "List SELCHANGED"}));
    EXPECT_EQ(list.GetTopIndex(), 0);

    page->onEvent = [](CMoxEventContext& context) { context.result = 1; };
    EXPECT_FALSE(list.SetSelection(1));
    EXPECT_EQ(list.GetSelection(), 4);
    EXPECT_TRUE(list.SetSelection(1, true));
    EXPECT_EQ(list.GetSelection(), 1);

    CMoxListInfo info = Grid(1, 2);
    info.selectable = false;
    auto& fixed = AddList(info, 5);
    EXPECT_FALSE(fixed.SetSelection(1, true));
    EXPECT_FALSE(fixed.SetSelection(kNoItem));
}

TEST_F(ListPart, DoesNotSelectAnItemThatAHandlerHasDeleted) {
    auto& list = AddList(Grid(1, 2), 5);
    page->onEvent = [&](const CMoxEventContext&) { list.DeleteAllItems(); };
    EXPECT_FALSE(list.SetSelection(3));
    EXPECT_EQ(list.GetSelection(), kNoItem);
}

TEST_F(ListPart, TurnsTheMouseOnAnItemIntoNotifications) {
    CMoxListInfo info = Grid(2, 2);
    info.mouseMode = MouseMode::Button;
    auto& list = AddList(info, 3);
    auto& child = list.AddChild<CMoxPart>(CMoxPartInfo{"Child", &list, {}});
    ShowPage();

    Click({155, 55});
    EXPECT_EQ(TakeEvents(), (Log{"List SELCHANGING", "List SELCHANGED", "List ITEMCLICK"}));
    DoubleClick({155, 55});
    EXPECT_EQ(TakeEvents(), (Log{"List ITEMCLICK", "List ITEMDBLCLK"}));
    DoubleClick({155, 75});
    EXPECT_EQ(TakeEvents(), Log{}) << "an empty cell";
    EXPECT_EQ(list.GetSelection(), 1);

    Press({105, 55});
    Release({105, 75});
    EXPECT_EQ(TakeEvents(), (Log{"List SELCHANGING", "List SELCHANGED"}));
    EXPECT_EQ(list.GetSelection(), 0);

    // The list's last mouse point is on an item, but this press only passes through it.
    CMoxEvent{PN_NOTIFY, PNF_PRESS}.SendEvent(child);
    EXPECT_EQ(TakeEvents(), Log{});
}

TEST_F(ListPart, DeletesItsOwnItemsAndNoOthers) {
    Swatch borrowed{kRed, 0};
    auto& list = AddList(Grid(1, 2), 4);
    list.AddItem(&borrowed);
    list.SetSelection(4);
    list.SetTopIndex(2);
    TakeEvents();

    CMoxListPart::OwnedItems removed = list.RemoveAllItems();
    EXPECT_EQ(TakeEvents(), (Log{"List SELCHANGED", "List SCROLLED"}));
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetSelection(), kNoItem);
    EXPECT_EQ(list.GetTopIndex(), 0);
    ASSERT_EQ(removed.size(), 4U);
    EXPECT_EQ(Swatch::alive, 5);

    list.AddItem(std::move(removed[0]));
    list.DeleteAllItems();
    EXPECT_EQ(Swatch::alive, 4);
    list.AddItem(std::move(removed[1]));
    page.reset();
    EXPECT_EQ(Swatch::alive, 3);
}

TEST_F(ListPart, RepaintsWhatChanges) {
    auto& list = AddList(Grid(1, 2), 1);
    ShowPage();
    const auto shown = [&] { return std::vector{PixelAt({125, 60}), PixelAt({125, 80})}; };
    EXPECT_THAT(shown(), testing::ElementsAre(1, kBlack));
    list.AddItem(std::make_unique<Swatch>(kRed, 5));
    EXPECT_THAT(shown(), testing::ElementsAre(1, kRed));

    list.AddItem(nullptr);
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE)) << "an item out of sight";
    list.SetTopIndex(1);
    EXPECT_THAT(shown(), testing::ElementsAre(kRed, kBlack));
    list.SetSelection(1);
    EXPECT_THAT(shown(), testing::ElementsAre(kWhite, kBlack));
    list.SetTopIndex(0);
    EXPECT_THAT(shown(), testing::ElementsAre(1, kWhite));
    list.SetSelection(kNoItem);
    EXPECT_THAT(shown(), testing::ElementsAre(1, kRed));
    list.DeleteAllItems();
    EXPECT_THAT(shown(), testing::ElementsAre(kBlack, kBlack));
}

TEST_F(ListPart, PaintsEachKindOfSelectionFillBeneathTheItem) {
    AddCel(resources, 10, {.image = DibOf({"GG", "GG"})});
    LoadResources();
    const std::unique_ptr<CMoxGraphic> image = CMoxResRef{10}.LoadCel();
    // The pixels on the cell's diagonal, of which the item covers the fourth.
    const struct {
        CMoxFill fill;
        std::vector<COLORREF> diagonal;
    } cases[] = {
        {{}, {kBlack, kBlack, kBlack, kWhite}},
        {CMoxFill::Solid(kRed), {kRed, kRed, kRed, kWhite}},
        {CMoxFill::Frame(kBlue, 2), {kBlue, kBlue, kBlack, kWhite}},
        {CMoxFill::Image(image.get()), {kGreen, kGreen, kBlack, kWhite}},
        {CMoxFill::Cel({10}), {kGreen, kGreen, kBlack, kWhite}},
        {CMoxFill::Cel({99}), {kBlack, kBlack, kBlack, kWhite}},
    };
    for (const auto& [fill, expected] : cases) {
        page = MakePage("Page");
        CMoxListInfo info = Grid(2, 2);
        info.selectionFill = fill;
        AddList(info, 4, 3).SetSelection(3);
        ShowPage();
        std::vector<COLORREF> diagonal;
        for (int i = 0; i < 4; ++i)
            diagonal.push_back(PixelAt({150 + i, 70 + i}));
        EXPECT_EQ(diagonal, expected) << static_cast<int>(fill.GetKind());
        EXPECT_EQ(PixelAt({100, 50}), kBlack);
    }
}

TEST_F(ListPart, KeepsAnItemInsideItsCell) {
    auto& list = AddList(Grid(2, 2), 4, -5);
    ShowPage();
    list.InvalidateArea(list.GetAbsoluteItemRect(0));
    EXPECT_TRUE(MatchesFullRepaint());
    EXPECT_EQ(PixelAt({149, 69}), 1U);
}

TEST_F(ListPart, IsScrolledByTheButtonsOfAScrollButtonsPart) {
    auto list = std::make_unique<CMoxListPart>(Grid(1, 2));
    for (int i = 0; i < 9; ++i)
        list->AddItem(nullptr);
    auto& buttons = Add<CMoxScrollButtonsPart>(CMoxScrollButtonsInfo{"Bar", page.get(), {}});
    for (const int command : {PCM_HOME, PCM_PAGEFWD}) {
        const CMoxEvent click{PN_COMMAND, static_cast<UINT>(command)};
        buttons.AddChild<CMoxButtonPart>(
            CMoxButtonInfo{CMoxScrollButtonsPart::GetCaption(command), &buttons,
                           RectAt({10 * command, 0}, {10, 10}), click});
    }
    ShowPage();

    buttons.SetTarget(list.get());
    Click({65, 5});
    EXPECT_EQ(list->GetTopIndex(), 2);
    Click({15, 5});
    EXPECT_EQ(list->GetTopIndex(), 0);
    EXPECT_EQ(TakeEvents(), (Log{"List SCROLLED", "List SCROLLED"}));

    list.reset();
    Click({65, 5});
    EXPECT_EQ(TakeEvents(), Log{"Page Fwd PAGEFWD"});
}

}  // namespace
