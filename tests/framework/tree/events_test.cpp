#include "framework/host/commands.h"
#include "tests/support/framework/page_fixture.h"

namespace {

constexpr CMoxEvent kOwnCommand{PN_COMMAND, 42};

// Page has the children A and B, in that order. A has A1 and A2, and B has B1.
class Events : public PageFixture {
protected:
    Probe<>& Add(CMoxPart& parent, const std::string& name) {
        auto& part = parent.AddChild<Probe<>>(CMoxPartInfo{name, &parent, {10, 20, 110, 120}});
        Watch(part);
        return part;
    }

    void Watch(auto& part) {
        part.onEvent = [this, name = part.GetInfo().name](CMoxEventContext& context) {
            visited.push_back(name);
            if (name == stopper)
                context.StopPropagation();
        };
    }

    Events() { Watch(*page); }
    ~Events() override { window.SetPage(nullptr); }

    Log visited;
    std::string stopper;
    Probe<>& a = Add(*page, "A");
    Probe<>& a1 = Add(a, "A1");
    Probe<>& a2 = Add(a, "A2");
    Probe<>& b = Add(*page, "B");
    Probe<>& b1 = Add(b, "B1");
};

TEST_F(Events, TravelAsTheirModeSaysUntilStopped) {
    const struct {
        CMoxPart& target;
        EventMode mode;
        const char* stopper;
        Log expected;
    } cases[] = {
        {a, EventMode::Direct, "", {"A"}},
        {a1, EventMode::Bubble, "", {"A1", "A", "Page"}},
        {a1, EventMode::Bubble, "A", {"A1", "A"}},
        {*page, EventMode::Broadcast, "", {"Page", "B", "B1", "A", "A2", "A1"}},
        {*page, EventMode::Broadcast, "B", {"Page", "B", "A"}},
    };
    for (const auto& row : cases) {
        visited.clear();
        stopper = row.stopper;
        kOwnCommand.Dispatch(row.target, row.mode);
        EXPECT_EQ(visited, row.expected);
    }
}

TEST_F(Events, BubbleToTheDescribedParentWhoeverOwnsThePart) {
    auto& guest = page->AddChild<CMoxPart>(CMoxPartInfo{"Guest", &a1, {1, 2, 5, 5}});
    kOwnCommand.SendEvent(guest);
    EXPECT_EQ(visited, (Log{"A1", "A", "Page"}));
    EXPECT_EQ(guest.GetOrigin(), (POINT{21, 42}));
    EXPECT_EQ(guest.GetPage(), page.get());
}

TEST_F(Events, OnlyAnUnstoppedOrdinaryCommandLeavesAShownPage) {
    CMoxEvent{0, 1}.SendEvent(a1);
    ShowPage();
    CMoxEvent{0, 2}.SendEvent(a1);
    CMoxEvent{0, 3}.BroadcastEvent(*page);
    CMoxEvent{0, 4}.SendEventDirect(*page);
    kOwnCommand.SendEvent(a1);
    CMoxEvent{0, ID_SPLASH_END}.SendEvent(a1);  // the page window's own
    stopper = "Page";
    CMoxEvent{0, 5}.SendEvent(a1);
    EXPECT_THAT(commands, testing::ElementsAre(2));
}

class Answering : public CMoxPart {
public:
    using CMoxPart::CMoxPart;

    bool deaf = false;

protected:
    bool PreDispatch(CMoxEventContext&) override { return deaf; }

    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CMoxPart::GetMessageMap(),
            {
                On<&Answering::Answer>(PN_NOTIFY, PNF_SELCHANGING),
                On<&Answering::Answer>(PN_BROADCAST, PBC_DEACTIVATE),
            },
        };
        return map;
    }

    void Answer(CMoxEventContext& context) { context.result = 7; }
};

TEST_F(Events, RunTheMostDerivedHandlerAloneAndReturnItsResult) {
    auto& part = a.AddChild<Answering>(CMoxPartInfo{"Answering", &a, {}});
    const CMoxEvent question{PN_NOTIFY, PNF_SELCHANGING};
    EXPECT_EQ(question.SendEvent(part), 7);
    EXPECT_EQ((CMoxEvent{PN_COMMAND, PNF_SELCHANGING}.SendEvent(part)), 0);

    part.SetHot(true);
    a.SetHot(true);
    CMoxEvent{PN_BROADCAST, PBC_DEACTIVATE}.BroadcastEvent(a);
    EXPECT_TRUE(part.IsHot());
    EXPECT_FALSE(a.IsHot());

    part.deaf = true;
    visited.clear();
    EXPECT_EQ(question.SendEvent(part), 0);
    EXPECT_EQ(visited, (Log{"A", "Page"}));
}

TEST_F(Events, EndWhereAHandlerDeletesThePage) {
    b1.onEvent = [&](auto&) { page.reset(); };
    kOwnCommand.BroadcastEvent(*page);
    EXPECT_EQ(visited, (Log{"Page", "B"}));
}

TEST_F(Events, AMoveCarriesTheSubtreeAlongAndIsReportedOnce) {
    Log seen;
    a.onEvent = a1.onEvent = [&](auto& context) { seen.push_back(EventName(context.event)); };

    a.SetRect({10, 20, 110, 120});
    a.Show(true);
    EXPECT_EQ(seen, Log{});

    a.SetRect({50, 60, 70, 80});
    a.Show(false);
    EXPECT_EQ(seen, (Log{"PARENTRECT", "PARENTRECT", "RECTCHANGED", "VISIBLE"}));
    EXPECT_EQ(a1.GetAbsoluteRect(), (RECT{60, 80, 160, 180}));
}

TEST_F(Events, TheDeepestAndNewestLivePartIsHit) {
    constexpr POINT kInAll{50, 50};
    EXPECT_EQ(page->PartFromPoint(kInAll), &b1);
    EXPECT_EQ(page->PartFromPoint({10, 20}), &b);
    EXPECT_EQ(page->PartFromPoint({119, 139}), &b1);  // beyond its parent
    EXPECT_EQ(page->PartFromPoint({120, 139}), page.get());
    EXPECT_EQ(page->PartFromPoint({640, 0}), nullptr);

    b.Show(false);
    EXPECT_FALSE(b1.PtInPart(kInAll));
    EXPECT_EQ(page->PartFromPoint(kInAll), &a2);
    a.Enable(false);
    EXPECT_FALSE(a2.PtInPart(kInAll));
    EXPECT_EQ(page->PartFromPoint(kInAll), page.get());
}

}  // namespace
