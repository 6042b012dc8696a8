#include <gmock/gmock.h>

#include "engine/transitions/dissolve_transition.h"
#include "tests/support/engine/stage_fixture.h"

namespace {

using testing::ElementsAre;

// The widest registers take too long to go round, and suit no screen.
TEST(ShiftRegister, TakesEveryValueBeforeItComesBack) {
    for (int bits = ShiftRegister::kMinBits; bits <= 26; ++bits) {
        const std::uint32_t values = (1u << bits) - 1;
        ShiftRegister shiftRegister{bits};
        std::uint32_t period = 0;
        do {
            shiftRegister.Shift();
        } while (++period <= values && shiftRegister.Value() != 1 &&
                 shiftRegister.Value() <= values);
        EXPECT_EQ(period, values) << bits;
    }
}

// Notes what the target shows before each step.
struct FilmedDissolve : CMoxDissolveTransition {
    void DissolveStep(std::int64_t count) override {
        if (target)
            frames.push_back(PictureOf(*target, GetRect()));
        CMoxDissolveTransition::DissolveStep(count);
    }

    CMoxCanvas* target = nullptr;
    std::vector<Picture> frames;
};

// From green to red.
class Dissolve : public StageFixture {
protected:
    Status Start(const RECT& rect, int steps, SIZE block = {1, 1}, CMoxCanvas* work = nullptr) {
        source = MakeCanvas(rect, 'R');
        target = MakeCanvas(Inflated(rect, 1, 1), 'G');
        const TransitionSetup setup{.canvas = source.get(), .stage = &stage, .interval = 30};
        return dissolve.SetupDissolve(setup, steps, work, block.cx, block.cy);
    }

    // The number of pixels that have turned, frame by frame, up to the end.
    std::vector<int> Run() {
        dissolve.target = target.get();
        dissolve.frames.clear();
        EXPECT_TRUE(dissolve.AdvanceAndDraw(*target));
        dissolve.frames.push_back(PictureOf(*target));

        std::vector<int> turned;
        for (const Picture& frame : dissolve.frames) {
            turned.push_back(0);
            for (const std::string& row : frame) {
                EXPECT_EQ(row.find_first_not_of("RG"), std::string::npos) << row;
                turned.back() += std::ranges::count(row, 'R');
            }
        }
        return turned;
    }

    std::unique_ptr<CMoxCanvas> source;
    std::unique_ptr<CMoxCanvas> target;
    FilmedDissolve dissolve;
};

TEST_F(Dissolve, TurnsAnEqualShareAtEachStepAndWaitsBetweenThem) {
    ASSERT_EQ(Start({10, 20, 26, 24}, 4), StatusOk);
    const std::uint32_t start = NowMs();
    EXPECT_THAT(Run(), ElementsAre(0, 16, 32, 48, 64));
    EXPECT_EQ(ElapsedMs(start), 3 * 30u);
}

TEST_F(Dissolve, TurnsBlocksInTheOrderOfItsRegister) {
    const RECT rect{0, 0, 32, 2};
    const auto work = MakeCanvas({-5, -5, 40, 40});
    ASSERT_EQ(Start(rect, 4, {2, 2}, work.get()), StatusOk);
    Run();

    // Four bits give 1, 12, 6 and 3 first, and a byte's lowest bit is its rightmost pixel.
    EXPECT_EQ(dissolve.frames.at(1), Picture(2, "GGRRGGGGRRGGRRGGGGGGGGRRGGGGGGGG"));
}

TEST_F(Dissolve, EndsWhateverItsStepsAndDivisors) {
    const struct {
        int steps;
        SIZE block;
    } cases[] = {{0, {0, 0}}, {-3, {-1, -2}}, {1000, {1, 1}}, {2, {50, 50}}};
    for (const auto& [steps, block] : cases) {
        ASSERT_EQ(Start({0, 0, 5, 3}, steps, block), StatusOk) << steps;
        EXPECT_EQ(Run().back(), 15) << steps;
    }
}

TEST_F(Dissolve, ThatLacksAWorkCanvasFailsAndThenDrawsNothing) {
    ASSERT_EQ(Start({0, 0, 5, 3}, 2), StatusOk);
    EXPECT_EQ(dissolve.SetupDissolve({.canvas = source.get()}, 2, nullptr, 1, 1),
              StatusUnsupported);
    EXPECT_THAT(Run(), ElementsAre(0));
}

TEST_F(Dissolve, RoundsItsMaskUpToPowersOfTwo) {
    ASSERT_EQ(dissolve.Prepare({100, 100, 740, 580}), StatusOk);
    EXPECT_EQ(dissolve.RemainingPixels(), 1024 * 512 - 1);
    dissolve.DissolveStep(0);
    EXPECT_EQ(dissolve.RemainingPixels(), 1024 * 512 - 2);

    ASSERT_EQ(dissolve.Prepare({0, 0, 3, 2}), StatusOk);
    EXPECT_EQ(dissolve.RemainingPixels(), 16 * 2 - 1);
    EXPECT_EQ(dissolve.Prepare({0, 0, 65536, 65537}), StatusUnsupported);
}

}  // namespace
