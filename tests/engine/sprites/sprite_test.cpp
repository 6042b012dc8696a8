#include <climits>

#include "engine/sprites/backdrop.h"
#include "engine/sprites/perspective_sprite.h"
#include "tests/support/engine/stage_fixture.h"

namespace {

RECT BoxOf(HRGN region) {
    RECT box{};
    GetRgnBox(region, &box);
    return box;
}

// Notes how it was last drawn.
struct WatchedCel : CMoxGraphic {
    WatchedCel() { SetImageSize({4, 4}); }

    void DrawInRect(const RECT&, CMoxCanvas*, HRGN region) override {
        ++draws;
        regionBox = region ? std::optional{BoxOf(region)} : std::nullopt;
    }

    int draws = 0;
    std::optional<RECT> regionBox;
};

class Sprite : public StageFixture {
protected:
    std::unique_ptr<CMoxSprite> SpriteOf(const std::vector<TestCel>& cels,
                                         const SpriteRecord& record = {}) {
        AddSprite(resources, 1, cels, record);
        LoadResources();
        return stage.CreateSpriteFromResource(1);
    }

    // What it draws on a black canvas of 4 x 3.
    Picture Drawn(const std::function<void(CMoxCanvas*)>& draw) {
        const auto canvas = MakeCanvas({0, 0, 4, 3});
        draw(canvas.get());
        return PictureOf(*canvas);
    }

    // The frames that it steps to, with a mark on those that complete the loops.
    static std::string Play(CMoxSprite& sprite, int steps) {
        std::string frames;
        for (int step = 0; step < steps; ++step) {
            const bool complete = sprite.NextFrame();
            frames += std::to_string(sprite.GetFrame()) + (complete ? "!" : "");
            EXPECT_EQ(RectWidth(sprite.GetBounds()), sprite.GetFrame() + 1);
        }
        return frames;
    }

    static RECT TakeDirtyRect(CMoxSprite& sprite) {
        RECT dirty{};
        sprite.AddDirtyTo(nullptr, &dirty);
        sprite.ResetDirty();
        return dirty;
    }

    // Those of a picture's pixels that hit are X.
    static Picture Hits(const CMoxSprite& sprite, WhichState which = WhichState::Current) {
        Picture hits(3, "....");
        for (int v = 0; v < 3; ++v) {
            for (int h = 0; h < 4; ++h)
                hits[v][h] = sprite.HitTest(v, h, false, which) ? 'X' : '.';
        }
        return hits;
    }

    const Picture kBlank = Picture(3, "KKKK");
    const Picture kNoHits = Picture(3, "....");
};

TEST_F(Sprite, StepsThroughItsRangeAndCountsLoops) {
    using enum PlayMode;
    const struct {
        PlayMode mode;
        int first, last, loops, start;
        const char* expected;
    } cases[] = {
        {Forward, 0, 3, 1, 0, "123!0123!0"},
        {Forward, 1, 2, 2, 1, "212!1212!1"},
        {Forward, 2, 2, 1, 2, "2!2!2!2!2!2!2!2!"},
        {Backward, 1, 3, 1, 3, "21!321!321!"},
        {PingPong, 0, 3, 1, 0, "123210!12"},
        {PingPong, 1, 2, 1, 1, "21!21!21!21!"},
        {PingPong, 0, 0, 1, 0, "0!0!0!0!0!0!0!0!"},
        {PingPong, 5, 5, 2, 5, "55!55!55!55!"},
        {PlayMode{3}, 0, 2, 1, 0, "12!012!012!"},

        // From outside the range: towards it a step at a time, or round to its far end.
        {Forward, 3, 4, 1, 0, "1234!34!34!"},
        {Forward, 1, 2, 1, 5, "12!12!12!12!"},
        {Backward, 0, 1, 1, 5, "43210!10!1"},
        {Backward, 3, 4, 1, 1, "43!43!43!43!"},
        {PingPong, 3, 4, 1, 0, "12343!43!4"},

        // Ranges that are put right.
        {Forward, 3, 1, 0, 3, "3!3!3!3!3!3!3!3!"},
        {Forward, -1, 9, 2, 4, "5012345!0"},
    };
    ASSERT_TRUE(SpriteOf(NumberedCels(6)));
    for (const auto& [mode, first, last, loops, start, expected] : cases) {
        const auto sprite = stage.CreateSpriteFromResource(1);
        sprite->SetPlayMode(mode);
        sprite->SetFrameRange(first, last, loops);
        sprite->SetFrame(start);
        EXPECT_EQ(Play(*sprite, 8), expected);
    }
}

TEST_F(Sprite, KeepsToTheFramesAndModesThatExist) {
    const auto sprite = SpriteOf(NumberedCels(6), {.playMode = PlayMode::Backward});
    sprite->SetFrame(-4);
    EXPECT_EQ(sprite->GetFrame(), 0);
    sprite->SetFrame(99);
    sprite->SetPlayMode(PlayMode{3});
    EXPECT_EQ(Play(*sprite, 2), "43");
}

TEST_F(Sprite, StartsOverOnTheWholeListWhenInitialisedAgain) {
    AddCelList(resources, 2, NumberedCels(3));
    const auto sprite = SpriteOf(NumberedCels(6));
    sprite->SetFrameRange(4, 5, 3);
    sprite->SetFrame(4);
    EXPECT_EQ(Play(*sprite, 2), "54");

    const auto shorter = stage.CreateCelListById(2);
    const SpriteInit init;
    EXPECT_EQ(sprite->Init(nullptr, &init, &stage), StatusUnsupported);
    ASSERT_EQ(sprite->Init(shorter.get(), &init, &stage), StatusOk);
    EXPECT_EQ(Play(*sprite, 4), "12!01");
}

TEST_F(Sprite, IsDueOnlyAfterMoreThanItsInterval) {
    const auto sprite = SpriteOf(NumberedCels(2), {.moveInterval = 5, .frameInterval = 2});
    sprite->SetFrame(0);
    sprite->MoveBy(0, 0);

    AdvanceTicks(2);
    EXPECT_FALSE(sprite->Update());
    AdvanceTicks(1);
    EXPECT_TRUE(sprite->Update());
    EXPECT_FALSE(sprite->Update());
    EXPECT_EQ(sprite->GetFrame(), 1);

    AdvanceTicks(5);
    EXPECT_FALSE(sprite->IsMoveDue()) << "changing the frame has stamped the move timer";
    AdvanceTicks(1);
    EXPECT_TRUE(sprite->IsMoveDue());
    sprite->SetMoveInterval(INT_MAX);
    EXPECT_FALSE(sprite->IsMoveDue());
}

TEST_F(Sprite, HangsItsCelOnItsPositionAndStopsFarAway) {
    const auto sprite = SpriteOf({Shape({"RRRR", "RRRR"}, {.v = 2, .h = 1})});
    sprite->MoveTo(10, 20);
    EXPECT_EQ(sprite->GetBounds(), (RECT{9, 18, 13, 20}));

    sprite->SetScale(0.5);
    sprite->SetScaleMoves(true);
    sprite->MoveBy(5, -5);
    EXPECT_EQ(sprite->GetPosition(), (Point{.v = 18, .h = 12}));
    EXPECT_EQ(sprite->GetBounds(), (RECT{12, 17, 14, 18}));

    sprite->SetScaleMoves(false);
    sprite->MoveBy(INT_MAX, INT_MIN);
    sprite->MoveTo(INT_MIN, INT_MAX);
    EXPECT_EQ(sprite->GetPosition(), (Point{CMoxSprite::kFarthest, -CMoxSprite::kFarthest}));
}

TEST_F(Sprite, ReportsWhereItWasAndIsAtEachRedraw) {
    const auto sprite = SpriteOf({Shape({"RR"})});
    sprite->SetAutoRedraw(false);
    sprite->Show();
    EXPECT_FALSE(sprite->WasShown());
    EXPECT_EQ(sprite->Redraw(), DirtyPlaces::New);
    EXPECT_EQ(TakeDirtyRect(*sprite), (RECT{0, 0, 2, 1}));
    EXPECT_EQ(sprite->Redraw(), DirtyPlaces::None);

    sprite->MoveTo(50, 50);
    sprite->MoveTo(5, 3);
    EXPECT_EQ(sprite->GetShownPosition(), Point{});
    EXPECT_EQ(sprite->Redraw(), DirtyPlaces::Both);
    EXPECT_EQ(TakeDirtyRect(*sprite), (RECT{0, 0, 7, 4}));
    EXPECT_EQ(sprite->GetPreviousBounds(), (RECT{0, 0, 2, 1}));

    sprite->Hide();
    sprite->MoveTo(50, 50);
    EXPECT_EQ(sprite->Redraw(), DirtyPlaces::Old);
    EXPECT_EQ(TakeDirtyRect(*sprite), (RECT{5, 3, 7, 4}));
}

TEST_F(Sprite, LeavesTheGapsOutOfADirtyRegion) {
    stage.SetDirtyMode(DirtyMode::Region);
    const auto sprite = SpriteOf({Shape({"RR"})});
    sprite->Show();
    sprite->MoveTo(10, 0);

    const UniqueRegion region{CreateRectRgn(0, 5, 1, 6)};
    RECT rect{};
    sprite->AddDirtyTo(region.get(), &rect);
    EXPECT_EQ(BoxOf(region.get()), (RECT{0, 0, 12, 6}));
    EXPECT_FALSE(PtInRegion(region.get(), 5, 0));
    EXPECT_EQ(rect, RECT{});

    sprite->ResetDirty();
    EXPECT_EQ(BoxOf(sprite->GetDirtyRegion()), RECT{});
}

TEST_F(Sprite, DrawsWhatItLastShowed) {
    const auto sprite = SpriteOf({Shape({"RG", "WB"})});
    const RECT clip{2, 0, 4, 2};
    const RECT away{3, 0, 4, 3};
    const auto drawTo = [&](const RECT* rect) {
        return Drawn([&](CMoxCanvas* canvas) { sprite->DrawTo(rect, canvas); });
    };
    const auto drawWhole = [&](const RECT* rect) {
        return Drawn([&](CMoxCanvas* canvas) { sprite->DrawWhole(rect, canvas); });
    };
    const auto drawInRegion = [&](const RECT* rect) {
        return Drawn([&](CMoxCanvas* canvas) { sprite->DrawInRegion(rect, canvas, nullptr); });
    };
    sprite->MoveTo(1, 1);
    EXPECT_EQ(drawTo(nullptr), kBlank);
    EXPECT_EQ(drawWhole(&clip), kBlank);
    EXPECT_EQ(drawInRegion(nullptr), kBlank);

    sprite->Show();
    sprite->SetAutoRedraw(false);
    sprite->MoveTo(0, 0);
    const Picture whole{"KKKK", "KRGK", "KKBK"};
    EXPECT_EQ(drawTo(nullptr), whole);
    EXPECT_EQ(drawTo(&clip), (Picture{"KKKK", "KKGK", "KKKK"}));
    EXPECT_EQ(drawWhole(&clip), whole);
    EXPECT_EQ(drawWhole(&away), kBlank);
    EXPECT_EQ(drawInRegion(nullptr), whole);
    EXPECT_EQ(drawInRegion(&clip), (Picture{"KKRG", "KKKB", "KKKK"}));

    sprite->SetScale(2.0);
    ASSERT_EQ(sprite->Flip(FlipAxes::Horizontal), StatusOk);
    sprite->MoveBy(4, 0);
    sprite->Redraw();
    EXPECT_EQ(drawTo(&away), (Picture{"GGRR", "GGRR", "BBKK"}));
}

TEST_F(Sprite, PassesItsCelWhatLiesInBothRegions) {
    auto owned = std::make_unique<WatchedCel>();
    const WatchedCel& cel = *owned;
    std::unique_ptr<CMoxSprite> sprite;
    ASSERT_EQ(stage.CreateSpriteFromCel({}, std::move(owned), sprite), StatusOk);
    const UniqueRegion own{CreateRectRgn(0, 0, 3, 3)};
    const UniqueRegion given{CreateRectRgn(1, 1, 9, 9)};
    sprite->Show();

    sprite->SetClipRegion(own.get());
    sprite->DrawInRegion(nullptr, nullptr, given.get());
    EXPECT_EQ(cel.regionBox, (RECT{1, 1, 3, 3}));
    sprite->DrawInRegion(nullptr, nullptr, nullptr);
    EXPECT_EQ(cel.regionBox, (RECT{0, 0, 3, 3}));
    sprite->ClearClipRegion();
    sprite->DrawInRegion(nullptr, nullptr, given.get());
    EXPECT_EQ(cel.regionBox, (RECT{1, 1, 9, 9}));
}

TEST_F(Sprite, BlendsOnlyWhenItsClassAsksForIt) {
    struct BlendingSprite : CMoxSprite {
        using CMoxSprite::EnableBlend;
    };
    CMoxCelList list;
    list.AddLast(std::make_unique<WatchedCel>());
    const auto& cel = static_cast<WatchedCel&>(*list.GetCel(0));
    BlendingSprite sprite;
    const SpriteInit init;
    ASSERT_EQ(sprite.Init(&list, &init, &stage), StatusOk);
    sprite.Show();
    const auto drawsAt = [&](int level) {
        sprite.SetBlend(level);
        const int before = cel.draws;
        sprite.DrawWhole(nullptr, nullptr);
        return cel.draws > before;
    };

    EXPECT_EQ(sprite.SetBlend(150), 100);
    EXPECT_TRUE(drawsAt(100));
    sprite.EnableBlend(true);
    EXPECT_FALSE(drawsAt(100));
    EXPECT_TRUE(drawsAt(50));
    EXPECT_EQ(std::pair(cel.GetTransferMode(), cel.GetBlendWeight()), std::pair(550, 32768));
    EXPECT_TRUE(drawsAt(-1));
    EXPECT_EQ(cel.GetTransferMode(), 32);
}

TEST_F(Sprite, IsHitOnItsShapeOrWithoutAMaskAnywhereInItsBounds) {
    const auto sprite = SpriteOf({Shape({"RR", "WR"}), {.image = DibOf({"RR", "WR"})}});
    sprite->MoveTo(1, 0);
    EXPECT_EQ(Hits(*sprite), kNoHits);
    EXPECT_TRUE(sprite->HitTest(0, 1, true, WhichState::Current));

    sprite->Show();
    EXPECT_EQ(Hits(*sprite), (Picture{".XX.", "..X.", "...."}));
    sprite->SetAutoRedraw(false);
    sprite->SetFrame(1);
    sprite->MoveBy(1, 1);
    EXPECT_EQ(Hits(*sprite), (Picture{"....", "..XX", "..XX"}));
    EXPECT_EQ(Hits(*sprite, WhichState::Shown), (Picture{".XX.", ".XX.", "...."}));
    EXPECT_EQ(Hits(*sprite, WhichState::Previous), kNoHits);
}

TEST_F(Sprite, WithoutACelDrawsAndHitsNothing) {
    const auto sprite = SpriteOf({});
    const RECT all{0, 0, 4, 3};
    sprite->Show();
    sprite->SetFrame(3);
    sprite->NextFrame();
    EXPECT_EQ(sprite->Flip(FlipAxes::Horizontal), StatusOk);
    EXPECT_EQ(sprite->GetFrame(), 0);
    EXPECT_EQ(Hits(*sprite), kNoHits);
    EXPECT_EQ(Drawn([&](CMoxCanvas* canvas) {
                  sprite->DrawTo(&all, canvas);
                  sprite->DrawWhole(&all, canvas);
                  sprite->DrawInRegion(&all, canvas, nullptr);
              }),
              kBlank);
}

TEST_F(Sprite, IsRegisteredWithTheBackdropForAsLongAsItLives) {
    struct Register : CMoxBackdropBase {
        int RegisterSprite(CMoxSprite&) override { return ids.emplace_back(7); }
        void UnregisterSprite(int id) override { std::erase(ids, id); }
        std::vector<int> ids;
    } backdrop;
    stage.SetBackdrop(&backdrop);

    auto sprite = SpriteOf(NumberedCels(1));
    EXPECT_EQ(sprite->GetBackdropId(), 7);
    sprite.reset();
    EXPECT_TRUE(backdrop.ids.empty());
}

TEST(PerspectiveSprite, TakesItsScaleFromItsHeight) {
    const struct {
        double nearScale, farScale;
        int v;
        double expected;
    } cases[] = {
        {0.5, 1.0, 50, 0.5},  {0.5, 1.0, 200, 0.75}, {0.5, 1.0, 300, 1.0}, {0.5, 1.0, 400, 1.0},
        {0.8, 0.8, 200, 0.8}, {1.0, 0.5, 100, 1.0},  {1.0, 0.5, 101, 0.5},
    };
    for (const auto& [nearScale, farScale, v, expected] : cases) {
        const CMoxPerspectiveSprite sprite{nearScale, farScale, 100, 300};
        EXPECT_DOUBLE_EQ(sprite.ScaleForPosition(v), expected) << nearScale << ' ' << v;
    }
}

TEST_F(Sprite, InPerspectiveGrowsAsItWalksDownAndIsHitOnItsGrownShape) {
    const auto sprite = SpriteOf({Shape({"WR"})}, {.kind = SpriteKind::Perspective});
    auto& walker = dynamic_cast<CMoxPerspectiveSprite&>(*sprite);
    walker.SetScaleRange(1.0, 3.0);
    walker.SetPositionRange(0, 2);
    walker.Show();

    walker.MoveTo(0, 1);
    EXPECT_EQ(Hits(walker), (Picture{"....", "..XX", "..XX"}));
    walker.SetScaleMoves(true);
    walker.MoveBy(1, 1);
    EXPECT_EQ(walker.GetBounds(), (RECT{3, 4, 9, 7}));
}

}  // namespace
