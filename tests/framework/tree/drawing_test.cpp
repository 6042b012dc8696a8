#include "framework/tree/drawing.h"

#include <random>

#include "tests/support/framework/page_fixture.h"
#include "tests/support/gdi_leak_check.h"
#include "tests/support/toolkit/cel_resources.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/core/res_file.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr int kCel = 10;

class Drawing : public PageFixture {
protected:
    Drawing() {
        AddCel(resources, kCel, {.image = DibOf({"RGB", "YYY"}), .mask = {"KKK", "KWK"}});
        LoadResources();
    }

    Picture Shown(const RECT& rect) {
        UpdateWindow(window.Handle());
        return PictureOf(WindowDC{window.Handle()}.get(), rect);
    }
};

TEST_F(Drawing, EachKindOfFillLiesOverItsParents) {
    const auto image = CMoxResRef{kCel}.LoadCel();
    const Picture nothing{"GGGGGGG", "GGGGGGG", "GGGGGGG", "GGGGGGG", "GGGGGGG", "GGGGGGG"};
    const Picture cel{"GGGGGGG", "GRGBGGG", "GYGYGGG", "GGGGGGG", "GGGGGGG", "GGGGGGG"};
    const struct {
        CMoxFill fill;
        Picture expected;
    } cases[] = {
        {{}, nothing},
        {CMoxFill::Solid(kRed), {"GGGGGGG", "GRRRRRG", "GRRRRRG", "GRRRRRG", "GRRRRRG", "GRRRRRG"}},
        {CMoxFill::Frame(kRed, 2),
         {"GGGGGGG", "GRRRRRG", "GRRRRRG", "GRRGRRG", "GRRRRRG", "GRRRRRG"}},
        {CMoxFill::Image(image.get()), cel},
        {CMoxFill::Image(nullptr), nothing},
        {CMoxFill::Cel({kCel}), cel},
        {CMoxFill::Cel({kCel + 1}), nothing},
    };
    for (const auto& [fill, expected] : cases) {
        page = MakePage("Page", CMoxFill::Solid(kGreen));
        CMoxPartInfo info{"Filled", page.get(), {1, 1, 6, 6}};
        info.fill = fill;
        page->AddChild(info.CreatePart());
        ShowPage();
        EXPECT_EQ(Shown({0, 0, 7, 6}), expected);

        const GdiLeakCheck leaks;
        page->InvalidateArea({2, 2, 4, 4}, Layers::WithBackground);
        EXPECT_EQ(Shown({0, 0, 7, 6}), expected);
    }
}

TEST_F(Drawing, AFillsCelIsHeldOnlyWhileItsPageShowsAndFollowsTheResources) {
    page = MakePage("Page", CMoxFill::Cel({kCel}));
    ShowPage();
    EXPECT_EQ(Shown({0, 0, 3, 1}), Picture{"RGB"});

    ResourceLibrary other;
    AddCel(other, kCel, {.image = DibOf({"BBY"})});
    GetCurrentResFile()->SetModule(other.Load());
    page->Invalidate(Layers::WithBackground);
    EXPECT_EQ(Shown({0, 0, 3, 1}), Picture{"BBY"});

    const int whileShown = CountGdiObjects();
    window.SetPage(nullptr);
    EXPECT_LT(CountGdiObjects(), whileShown);
}

class Tracing : public CMoxPart {
public:
    Tracing(const CMoxPartInfo& info, Log& log) : CMoxPart(info), m_log(log) {}

protected:
    void DrawBackground(CMoxCanvas&, const RECT&) override { Note("under"); }
    void Draw(CMoxCanvas&, const RECT&) override { Note("draw"); }
    void DrawOver(CMoxCanvas&, const RECT&) override { Note("over"); }
    void Note(const char* pass) { m_log.push_back(GetInfo().name + " " + pass); }

    Log& m_log;
};

TEST_F(Drawing, OnlyVisiblePartsInTheDirtyAreaDrawAndOnlyTheDirtyLayers) {
    Log log;
    const auto add = [&](CMoxPart& parent, const char* name, const RECT& rect) -> CMoxPart& {
        return parent.AddChild<Tracing>(CMoxPartInfo{name, &parent, rect}, log);
    };
    CMoxPart& a = add(*page, "A", {0, 0, 10, 10});
    CMoxPart& child = add(a, "Child", {20, 0, 30, 10});
    add(*page, "B", {0, 0, 10, 10});
    ShowPage();
    EXPECT_EQ(log, (Log{"A under", "Child under", "B under", "A draw", "Child draw", "Child over",
                        "A over", "B draw", "B over"}));

    log.clear();
    child.Invalidate();
    child.UpdateNow();
    EXPECT_EQ(log, (Log{"Child draw", "Child over"}));

    log.clear();
    a.Show(false);
    a.UpdateNow();
    EXPECT_EQ(log, (Log{"B under", "B draw", "B over"}));
}

// Invalidates itself while it draws, as often as it is told to.
class Restless : public Tracing {
public:
    using Tracing::Tracing;

    int again = 0;

private:
    void Draw(CMoxCanvas& canvas, const RECT& clip) override {
        Tracing::Draw(canvas, clip);
        if (again > 0) {
            --again;
            Invalidate();
        }
    }
};

TEST_F(Drawing, WhatIsInvalidatedWhileAPaintIsDueIsDrawnInItAndWhatIsInvalidatedAfterInTheNext) {
    Log log;
    auto& part = page->AddChild<Restless>(CMoxPartInfo{"A", page.get(), {0, 0, 10, 10}}, log);
    ShowPage();
    for (int round = 0; round < 3; ++round) {
        log.clear();
        part.Invalidate();
        part.InvalidateArea({2, 2, 4, 4});
        part.Invalidate();
        part.UpdateNow();
        EXPECT_EQ(log, (Log{"A draw", "A over"})) << "round " << round;
    }

    log.clear();
    part.again = 2;
    part.Invalidate();
    part.UpdateNow();
    part.UpdateNow();
    part.UpdateNow();
    part.UpdateNow();
    EXPECT_EQ(log, (Log{"A draw", "A over", "A draw", "A over", "A draw", "A over"}));
}

// Draws far beyond its rectangle, in ways that show when they are repeated, and leaves its text
// colour behind.
class Careless : public CMoxPart {
public:
    using CMoxPart::CMoxPart;

    void Recolor(COLORREF color) {
        m_color = color;
        Invalidate();
    }

private:
    void DrawBackground(CMoxCanvas& canvas, const RECT& clip) override {
        CMoxPart::DrawBackground(canvas, clip);
        const RECT spill = Inflated(GetAbsoluteRect(), 9, -9);
        InvertRect(GetCanvasDC(canvas), &spill);
    }

    void Draw(CMoxCanvas& canvas, const RECT&) override {
        const HDC dc = GetCanvasDC(canvas);
        const std::string text = "A line that runs far past the end of its part";
        TextOutA(dc, GetOrigin().x - 5, GetOrigin().y, text.data(), text.size());
        SetTextColor(dc, m_color);
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, GetOrigin().x - 5, GetOrigin().y + 20, text.data(), text.size());
    }

    void DrawOver(CMoxCanvas& canvas, const RECT&) override {
        const RECT spill = Inflated(GetAbsoluteRect(), -9, 9);
        InvertRect(GetCanvasDC(canvas), &spill);
    }

    COLORREF m_color = kRed;
};

TEST_F(Drawing, AnySeriesOfChangesLooksLikeAFullRepaint) {
    std::mt19937 random;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto anyColor = [&] { return static_cast<COLORREF>(below(kWhite)); };
    const auto anyRect = [&] {
        return RectAt({below(200) - 30, below(160) - 30}, {below(150), below(100)});
    };

    std::vector<Careless*> parts;
    for (int i = 0; i < 12; ++i) {
        CMoxPart& parent = i < 4 ? static_cast<CMoxPart&>(*page) : *parts[below(i)];
        CMoxPartInfo info{"", &parent, anyRect()};
        const CMoxFill fills[] = {CMoxFill::Solid(anyColor()), CMoxFill::Frame(anyColor(), 7),
                                  CMoxFill::Cel({kCel})};
        info.fill = fills[i % std::size(fills)];
        parts.push_back(&parent.AddChild<Careless>(info));
    }
    ShowPage();

    for (int round = 0; round < 100; ++round) {
        for (int change = 0; change < 3; ++change) {
            Careless& part = *parts[below(parts.size())];
            switch (below(5)) {
            case 0:
                part.SetRect(anyRect());
                break;
            case 1:
                part.Show(below(3) > 0);
                break;
            case 2:
                part.Recolor(anyColor());
                break;
            default:
                part.InvalidateArea(anyRect(),
                                    below(2) ? Layers::Foreground : Layers::WithBackground);
            }
            if (below(2))
                part.UpdateNow();
        }
        ASSERT_TRUE(MatchesFullRepaint()) << "round " << round;
    }
}

}  // namespace
