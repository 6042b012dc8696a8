// The catalog with files missing or damaged, and in the hands of a small child.
#include <algorithm>
#include <random>

#include "tests/e2e/catalog/catalog_fixture.h"
#include "tests/support/e2e/input.h"
#include "tests/support/host.h"

namespace {

using testing::HasSubstr;

Bytes Noise(std::size_t size) {
    std::minstd_rand random;
    Bytes noise(size);
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random() >> 8); });
    return noise;
}

using Damage = CatalogFixture;

TEST_F(Damage, WithoutItsSettingsTheCatalogLacksOnlyTheOrderText) {
    Remove("PREVIEW.INI");
    Start();
    ChoosePuddle();
    EXPECT_TRUE(Sees(BackgroundIn({30, 416, 330, 460})));

    folder.Write("PREVIEW.INI", Noise(5000));
    Start();
    ChoosePuddle();
    Quit();
}

TEST_F(Damage, WithoutTitlesTheListStaysEmpty) {
    Remove("TITLES");
    Start();
    for (const POINT point :
         {kLogo, kKeyboard, CentreOf(LeftOf(0)), kListForward, kVantrel, kNowhere})
        ClickOn(point);
    for (const Sight& sight : {Heading("vantrel"), BackgroundIn(kListArea),
                               BackgroundIn(kListArrowsArea), BackgroundIn(kPictureArea)})
        EXPECT_TRUE(Sees(sight));
    Quit();
}

TEST_F(Damage, ATitleWhoseFilesAreUselessStillHasItsNameAndPrice) {
    const std::string files[] = {R"(THUMBS\PUDDLE.BMP)", R"(PICTURES\PUDDLE.BMP)",
                                 R"(TEXT\PUDDLE.TXT)", R"(MOVIES\PUDDLE.AVI)"};
    const struct {
        const char* name;
        std::optional<Bytes> (*spoil)(const Bytes&);
    } cases[] = {
        {"missing", [](const Bytes&) -> std::optional<Bytes> { return {}; }},
        {"empty", [](const Bytes&) -> std::optional<Bytes> { return Bytes{}; }},
        {"noise", [](const Bytes& file) -> std::optional<Bytes> { return Noise(file.size()); }},
        {"cut short",
         [](const Bytes& file) -> std::optional<Bytes> {
             return Bytes(file.begin(), file.begin() + 100);
         }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        for (const std::string& file : files) {
            const std::string relative = R"(TITLES\CONTENT\)" + file;
            const auto content = spoil(ReadBytes(SourcePath("sample\\" + relative)));
            if (content)
                folder.Write(relative, *content);
            else
                Remove(relative);
        }
        if (const auto intro = spoil(ReadBytes(SourcePath("sample/VIDEO/NIMBAL.AVI"))))
            folder.Write(kIntroFile, *intro);
        folder.Write(R"(TITLES\JUNK.TTL)", spoil(Noise(3000)).value_or(Bytes{}));

        Start();
        ClickOn(kVantrel);
        DoubleClick(OnScreen(CentreOf(LeftOf(1))));
        ClickOn(kVideoButton);
        for (const Sight& sight :
             {Name("Dabble's Puddle Day"), Price("$14.95"), BackgroundIn(kPictureArea),
              BackgroundIn(Inflated(LeftOf(1), -2, -2))})
            ASSERT_TRUE(Sees(sight));
        ClickOn(RightOf(1));
        EXPECT_TRUE(Sees(PictureOf("SHAPES")));
        Quit();
    }
}

TEST_F(Damage, AVideoWhoseHeadersNameNoPicturesIsPassedOver) {
    std::string video = ReadText(SourcePath("sample/VIDEO/NIMBAL.AVI"));
    video.replace(video.find("vids"), 4, "viXs");
    folder.Write(kIntroFile, video);
    Start();
    ChoosePuddle();
    Quit();
}

TEST_F(Damage, AProgramThatHasLostItsPaletteSaysThatItCannotStart) {
    std::string image = ReadText(path);
    const std::string palette = ReadText(SourcePath("catalog/res/palette.pal"));
    image.replace(image.find(palette), palette.size(), palette.size(), '\0');
    folder.Write("NIMBAL32.exe", image);

    Launch();
    EXPECT_THAT(DismissMessage(), HasSubstr("The application could not be initialized."));
    EXPECT_FALSE(program->WaitForWindow(kFrameClass));
    ExpectExit();
}

// Clicks, double clicks and drags, as arguments of xdotool. All stay clear of the quit button.
std::string WildInput(std::minstd_rand& random, int count, POINT origin) {
    const POINT targets[] = {kLogo,       kVantrel,     kKeyboard,        kInteractive,
                             kListBack,   kListForward, kDescriptionBack, kDescriptionForward,
                             kVideoButton};
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto move = [&] {
        const POINT point = below(3) == 0 ? targets[below(std::size(targets))]
                            : below(2) == 0
                                ? POINT{kListArea.left + below(202), kListArea.top + below(344)}
                                : POINT{below(kPageSize.cx), below(kOrderArea.bottom)};
        return " mousemove " + std::to_string(origin.x + point.x) + ' ' +
               std::to_string(origin.y + point.y);
    };

    std::string input;
    for (int i = 0; i < count; ++i) {
        input += move() + " mousedown 1";
        if (const int kind = below(3); kind > 0)
            input += kind == 1 ? " mouseup 1 mousedown 1" : move();
        input += " mouseup 1 sleep 0.0" + std::to_string(below(8));
    }
    return input;
}

TEST_F(Damage, WildClickingDoesNoHarmEvenWhileClosing) {
    std::minstd_rand random;
    InstallIntro();
    Start();
    RunOnHost("xdotool" + WildInput(random, 120, OnScreen(POINT{})));

    ClickOn(kVantrel);
    ClickOn(kKeyboard);
    ClickOn(RightOf(1));
    EXPECT_TRUE(Sees(PictureOf("COUNT")));

    ClickOn(kQuit);
    RunOnHost("xdotool" + WildInput(random, 30, OnScreen(POINT{})));
    ExpectExit();
}

}  // namespace
