// The Palette tests run on both screens, TrueColourScreen and PaletteScreen each on their own.
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

#include "tests/support/manual_clock.h"
#include "tests/support/toolkit/pictures.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/core/memory.h"
#include "toolkit/gdi/bitmap_dc.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/gdi/system_palette.h"
#include "toolkit/graphics/window_canvas.h"

namespace {

Colors ColorsOf(HPALETTE palette) {
    Colors colors;
    for (const PALETTEENTRY entry : ReadPaletteEntries(palette))
        colors.push_back({entry.peRed, entry.peGreen, entry.peBlue, entry.peFlags});
    return colors;
}

Colors WithFlags(Colors colors, int first, int last, BYTE flags) {
    for (int i = first; i <= last; ++i)
        colors[i].flags = flags;
    return colors;
}

// Notes when it begins and ends drawing, and the brightness levels that come between.
struct LoggingCanvas : CMoxCanvas {
    CMoxPort* BeginDrawing() override {
        log += "( ";
        return nullptr;
    }
    void EndDrawing() override { log += ")"; }

    std::string log;
};

struct LoggingPalette : CMoxPalette {
    void SetBrightness(int level, CMoxCanvas* /*canvas*/) override {
        canvas.log += std::to_string(level) + ' ';
        SleepMs(3);  // The time that it takes counts toward the delay.
    }

    LoggingCanvas canvas;
};

class Palette : public ToolkitFixture {
protected:
    void Load(const Colors& colors = TestColors()) {
        ASSERT_EQ(palette.CopyFrom(MakePalette(colors).get()), StatusOk);
    }
    Colors Working() const { return ColorsOf(palette.GetHPalette()); }

    CMoxPalette palette;
};

using TrueColourScreen = Palette;

class PaletteScreen : public Palette {
    void SetUp() override { ASSERT_TRUE(IsPaletteDevice(WindowDC{}.get())); }
};

}  // namespace

TEST_F(Palette, LoadsFromEverySource) {
    const Colors few = WithFlags(TestColors(3), 1, 1, PC_NOCOLLAPSE);
    resources.Add(kResPalette, 101, RiffPalette()).Add(kResRawPalette, 7, RawPalette(few));
    const HMODULE module = LoadResources();
    const TempFolder folder;
    const Bytes form =
        Bytes{}.Text("PAL ").Chunk("note", Bytes{1}).Chunk("data", RawPalette(TestColors(16)));

    EXPECT_EQ(palette.LoadResource(101), StatusOk);
    EXPECT_EQ(Working(), TestColors());
    EXPECT_EQ(palette.LoadFile(folder.Write("A.PAL", Bytes{}.Chunk("RIFF", form))), StatusOk);
    EXPECT_EQ(Working(), TestColors(16));
    EXPECT_EQ(palette.LoadRawResource(7), StatusOk);
    EXPECT_EQ(palette.CopyFrom(palette.GetHPalette()), StatusOk);
    EXPECT_EQ(Working(), few);
    EXPECT_EQ(ColorsOf(LoadPaletteResource(module, 7).get()), few);

    EXPECT_EQ(palette.Unload(), StatusOk);
    EXPECT_EQ(palette.EntryCount(), 0);
}

TEST_F(Palette, AFailedLoadSaysWhyAndLeavesNoPalette) {
    const auto riff = [](const char* form, const char* chunk, ByteView content) {
        return Bytes{}.Chunk("RIFF", Bytes{}.Text(form).Chunk(chunk, content));
    };
    const Bytes raw = RawPalette(TestColors(2));
    const Bytes overcounted = Bytes{}.Append(ByteView{raw}.first(raw.size() - 4));
    const Bytes whole = RiffPalette();
    const struct {
        Bytes file;
        Status expected;
    } cases[] = {
        {RiffPalette(TestColors(), 0x0301), StatusUnsupported},
        {riff("WAVE", "data", raw), StatusUnsupported},
        {riff("PAL ", "info", raw), StatusUnsupported},
        {riff("PAL ", "data", overcounted).Zeros(8), StatusUnsupported},
        {Bytes(whole.begin(), whole.end() - 1), StatusNoMemory},
        {RiffPalette({}), StatusNoMemory},
    };
    for (const auto& row : cases)
        resources.Add(kResPalette, 1 + (&row - cases), row.file);
    resources.Add(kResRawPalette, 1, overcounted);
    LoadResources();

    const auto expectFailure = [&](Status status, Status expected) {
        EXPECT_EQ(status, expected);
        EXPECT_EQ(palette.GetHPalette(), nullptr);
        Load();
    };
    Load();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        expectFailure(palette.LoadResource(1 + (&row - cases)), row.expected);
    }
    expectFailure(palette.LoadResource(99), StatusNoResource);
    expectFailure(palette.LoadRawResource(99), StatusNoResource);
    expectFailure(palette.LoadRawResource(1), StatusUnsupported);
    expectFailure(palette.LoadFile("MISSING.PAL"), StatusNoMemory);
    expectFailure(palette.CopyFrom(nullptr), StatusNoMemory);
}

TEST_F(Palette, HandlesAreMadeFromDibsAndFromEachOther) {
    const TestDib dib{.pixels = {{0}}, .bitCount = 4, .headerSize = 12};
    EXPECT_EQ(ColorsOf(PaletteFromDibHandle(DuplicateToHandle(dib.Packed()).get()).get()),
              TestColors(16));
    EXPECT_FALSE(PaletteFromDib(TestDib{.pixels = {{0}}, .bitCount = 24}.Packed()));
    EXPECT_EQ(ColorsOf(CopyPaletteWithFlags(MakePalette(TestColors(300)).get(), PC_RESERVED).get()),
              WithFlags(TestColors(), 0, 255, PC_RESERVED));
}

TEST_F(Palette, TheAnimatedRangeIsKeptInsideThePalette) {
    EXPECT_EQ(palette.SetAnimatedRange(1, 2, nullptr), StatusNoMemory);
    for (const auto& [first, last, from, to] :
         {std::array{5, 300, 5, 255}, {-3, 10, 0, 10}, {20, 10, 20, 255}, {300, 400, 1, 0}}) {
        Load();
        EXPECT_EQ(palette.SetAnimatedRange(first, last, nullptr), StatusOk);
        EXPECT_EQ(Working(), WithFlags(TestColors(), from, to, PC_RESERVED)) << first;
    }
}

TEST_F(Palette, AnIdentityPaletteLiesBetweenTheStaticColours) {
    EXPECT_EQ(palette.MakeIdentityPalette(true), StatusUnsupported);
    const WindowDC screen;
    const int half = IsPaletteDevice(screen.get()) ? 10 : 1;
    for (const bool keepPositions : {true, false}) {
        Colors expected = ColorsOf(MakePalette(ReadSystemPaletteEntries(screen.get())).get());
        expected = WithFlags(expected, 0, 255, 0);
        std::copy_n(TestColors().begin() + (keepPositions ? half : 0), 256 - 2 * half,
                    expected.begin() + half);
        Load();
        EXPECT_EQ(palette.MakeIdentityPalette(keepPositions), StatusOk);
        EXPECT_EQ(Working(), WithFlags(expected, half, 255 - half, PC_NOCOLLAPSE));
    }
}

// With no leak check: Windows repaints the desktop, and keeps a region that it made for that.
TEST(DisplayColours, GoBlackAndWhiteOnlyWhenAskedAndComeBack) {
    CMoxPalette palette;
    const auto displayColours = [] {
        std::string letters;
        for (int element = COLOR_SCROLLBAR; element <= COLOR_BTNHIGHLIGHT; ++element) {
            const COLORREF colour = GetSysColor(element);
            letters += colour == kWhite ? "W" : colour == kBlack ? "K" : std::to_string(colour);
        }
        return letters;
    };
    const std::string before = displayColours();

    palette.SetSystemPaletteUse(false, false, false);
    EXPECT_EQ(displayColours(), before);
    palette.SetSystemPaletteUse(false, true, true);
    EXPECT_EQ(displayColours(), "WWWWWWKKKKWKWKWWKKKKW");
    palette.SetSystemPaletteUse(true, true, true);
    EXPECT_EQ(displayColours(), before);
}

TEST_F(TrueColourScreen, BrightnessAndFadesDoNothing) {
    Load();
    ASSERT_EQ(palette.SetAnimatedRange(0, 255, nullptr), StatusOk);
    palette.SetBrightness(0, nullptr);
    EXPECT_EQ(Working(), WithFlags(TestColors(), 0, 255, PC_RESERVED));

    LoggingPalette logging;
    logging.Fade(FadeDirection::Out, 100, &logging.canvas, 10);
    EXPECT_EQ(logging.canvas.log, "");
    EXPECT_FALSE(SnapshotSystemPalette(WindowDC{}.get()));
}

TEST_F(TrueColourScreen, TheSwatchHasOneOutlinedCellForEachEntry) {
    Colors colors(17, {255, 0, 0});
    colors[1] = {0, 255, 0};
    colors[16] = {0, 0, 255};
    Load(colors);
    const UniqueBitmap sheet = BitmapOf(Picture(6, "WWWWWWWW"));
    palette.DrawSwatch(BitmapDC{sheet.get()}.get(), {0, 0, 48, 32}, false);
    EXPECT_EQ(PictureOf(sheet.get()),
              (Picture{"RRRKGGKR", "RRRKGGKR", "KKKKKKKK", "BBBKWWWW", "KKKKWWWW", "WWWWWWWW"}));
}

TEST_F(PaletteScreen, BrightnessScalesTheAnimatedRangeFromTheReference) {
    const ColorEntry bright{255, 100, 1};
    Load({bright, bright, bright});
    ASSERT_EQ(palette.SetAnimatedRange(1, 1, nullptr), StatusOk);
    const struct {
        int level;
        ColorEntry expected;
    } cases[] = {{0, {0, 0, 0}}, {128, {127, 50, 0}}, {254, {253, 99, 0}}, {255, bright}};
    for (const auto& [level, expected] : cases) {
        LoggingCanvas canvas;
        palette.SetBrightness(level, &canvas);
        EXPECT_EQ(Working(), WithFlags({bright, expected, bright}, 1, 1, PC_RESERVED)) << level;
        EXPECT_EQ(canvas.log, "( )");
    }
}

TEST_F(PaletteScreen, AFadeEndsExactlyOnItsLastLevelWithoutAWaitAfterIt) {
    const struct {
        FadeDirection direction;
        int step;
        const char* levels;
        std::uint32_t duration;
    } cases[] = {
        {FadeDirection::In, 64, "( 0 64 128 192 255 )", 43},
        {FadeDirection::In, 85, "( 0 85 170 255 )", 33},
        {FadeDirection::Out, 100, "( 255 155 55 0 )", 33},
        {FadeDirection::In, 0, "( 255 )", 3},
        {FadeDirection::Out, -4, "( 0 )", 3},
    };
    for (const auto& [direction, step, levels, duration] : cases) {
        const ManualClock clock{ManualClock::kWrap - 15};
        const std::uint32_t start = NowMs();
        LoggingPalette logging;
        logging.Fade(direction, step, &logging.canvas, 10);
        EXPECT_EQ(logging.canvas.log, levels);
        EXPECT_EQ(ElapsedMs(start), duration) << levels;
    }
}

TEST_F(PaletteScreen, RealizingPutsTheColoursIntoTheSystemPalette) {
    const ColorEntry odd{12, 34, 56};
    const WindowDC screen;
    const auto systemColors = [&] {
        return WithFlags(ColorsOf(SnapshotSystemPalette(screen.get()).get()), 0, 255, 0);
    };
    Load({odd});
    EXPECT_THAT(systemColors(), testing::Not(testing::Contains(odd)));
    EXPECT_EQ(palette.Realize(nullptr, false), 1);
    EXPECT_THAT(systemColors(), testing::Contains(odd));
    ClearSystemPalette();
    EXPECT_THAT(systemColors(), testing::Not(testing::Contains(odd)));

    Load({odd});
    CMoxWindowCanvas canvas{screen.get(), nullptr};
    EXPECT_EQ(palette.RealizeIntoCanvas(nullptr), 0);
    EXPECT_EQ(palette.RealizeIntoCanvas(&canvas), 1);
    EXPECT_THAT(systemColors(), testing::Contains(odd));
    EXPECT_EQ(GetCurrentObject(screen.get(), OBJ_PAL), GetStockObject(DEFAULT_PALETTE));
}

TEST_F(PaletteScreen, TheStaticColoursAreGivenUpAndTakenBack) {
    const WindowDC screen;
    palette.SetSystemPaletteUse(false, false, false);
    EXPECT_EQ(CountStaticColours(screen.get()), 2);
    palette.SetSystemPaletteUse(true, false, false);
    EXPECT_EQ(CountStaticColours(screen.get()), 20);
}
