#include "framework/parts/text_part.h"

#include <algorithm>

#include "framework/parts/word_wrap.h"
#include "framework/tree/text_item.h"
#include "tests/framework/parts/parts_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(WordWrap, BreaksBetweenWordsWhereItCan) {
    const struct {
        const char* text;
        int width;
        Lines lines;
    } cases[] = {
        {"", 8, {}},
        {" \t ", 8, {""}},
        {"\n", 8, {""}},
        {"alpha  \n", 8, {"alpha"}},
        {"alpha beta", 8, {"alpha", "beta"}},
        {"alpha beta", 10, {"alpha beta"}},
        {"alpha beta\n", 10, {"alpha beta"}},
        {"a b c \t\v\f\r d", 7, {"a b c", "d"}},
        {"  indented text", 10, {"  indented", "text"}},
        {"a unbreakable b", 5, {"a", "unbre", "akabl", "e b"}},
        {"no\xA0space here", 6, {"no\xA0spa", "ce", "here"}},
        {"ab c", 0, {"a", "b", "c"}},
    };
    const TextWidth length = [](std::string_view text) { return static_cast<int>(text.size()); };
    for (const auto& [text, width, lines] : cases)
        EXPECT_THAT(WrapWords(text, width, length), testing::ElementsAreArray(lines)) << text;
}

class TextPart : public PartsFixture {
protected:
    CMoxTextPart& AddText(const RECT& rect) {
        CMoxTextInfo info{"Text", page.get(), rect};
        info.style.SetFont(font.get());
        info.fill = CMoxFill::Solid(kWhite);
        return Add<CMoxTextPart>(info);
    }

    static Lines LinesOf(const CMoxTextPart& text) {
        Lines lines;
        for (int i = 0; i < text.GetItemCount(); ++i)
            lines.push_back(dynamic_cast<const CMoxTextItem&>(*text.GetItem(i)).GetText());
        return lines;
    }

    bool HasInk(const RECT& rect) {
        return std::ranges::any_of(PixelsIn(rect), [](COLORREF pixel) { return pixel != kWhite; });
    }

    const UniqueFont font{CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial")};
    TempFolder folder;
};

TEST_F(TextPart, HasLinesOnlyWhileItsPageIsShown) {
    auto& text = AddText({0, 0, 200, 40});
    text.SetText("one\ntwo\nthree");
    EXPECT_EQ(LinesOf(text), Lines{});
    ShowPage();
    EXPECT_EQ(LinesOf(text), (Lines{"one", "two", "three"}));
    EXPECT_TRUE(HasInk({0, 20, 200, 40}));

    text.SetTopIndex(1);
    text.SetText("four\nfive\nsix");
    EXPECT_EQ(text.GetTopIndex(), 0);
    EXPECT_TRUE(HasInk({0, 20, 200, 40}));
    text.SetText("seven");
    EXPECT_TRUE(HasInk({0, 0, 200, 20}));
    EXPECT_FALSE(HasInk({0, 20, 200, 40}));

    window.SetPage(nullptr);
    EXPECT_EQ(LinesOf(text), Lines{});
    ShowPage();
    EXPECT_EQ(LinesOf(text), Lines{"seven"});
}

TEST_F(TextPart, KeepsTheEmptyLinesOfAFileButNotOfAString) {
    auto& text = AddText({0, 0, 200, 100});
    ShowPage();
    text.SetText("A\n\nB\n");
    EXPECT_EQ(LinesOf(text), (Lines{"A", "B"}));
    for (const char* content : {"A\n\nB", "A\r\n\r\nB\r\n"}) {
        const std::string file = folder.Write("TEXT.TXT", content);
        text.SetTextFile(file);
        EXPECT_EQ(LinesOf(text), (Lines{"A", "", "B"}));
        EXPECT_TRUE(DeleteFileA(file.c_str()));
    }

    for (const std::string& noFile : {folder.Path("MISSING.TXT"), folder.Path(), std::string{}}) {
        text.SetText("A");
        text.SetTextFile(noFile);
        EXPECT_EQ(LinesOf(text), Lines{}) << noFile;
    }
}

TEST_F(TextPart, WrapsToItsWidthInItsOwnFont) {
    auto& text = AddText({0, 0, 200, 100});
    ShowPage();
    const int needed = text.MeasureText("alpha beta");
    EXPECT_LT(needed,
              Add<CMoxTextPart>(CMoxTextInfo{"", page.get(), {}}).MeasureText("alpha beta"));
    const struct {
        int width;
        Lines lines;
    } cases[] = {
        {needed, {"alpha beta"}},
        {needed - 1, {"alpha", "beta"}},
        {1, {"a", "l", "p", "h", "a", "b", "e", "t", "a"}},
    };
    for (const auto& [width, lines] : cases) {
        text.SetRect({0, 0, width, 100});
        text.SetText("alpha beta");
        EXPECT_EQ(LinesOf(text), lines);
    }
}

TEST_F(TextPart, WrapsAVeryLongParagraphInPieces) {
    auto& text = AddText({0, 0, 1'000'000, 20});
    ShowPage();
    const std::string paragraph(16384 + 3, 'i');
    text.SetText(paragraph + "\nend");
    EXPECT_EQ(LinesOf(text), (Lines{paragraph.substr(3), "iii", "end"}));
    text.SetTextFile(folder.Write("LONG.TXT", paragraph + "\nend"));
    EXPECT_EQ(LinesOf(text), (Lines{paragraph.substr(4), "iiii", "end"}));
}

TEST_F(TextPart, ShowsItsLinesWholeAfterItHasShrunkAndGrown) {
    const std::string price = "$1,234,567,890.00";
    auto& resized = AddText({0, 0, 64, 20});
    const int width = resized.MeasureText(price);
    auto& fresh = AddText({0, 100, width, 120});
    ShowPage();

    for (const int step : {10, 0, width})
        resized.SetRect({0, 0, step, 20});
    resized.SetText(price);
    fresh.SetText(price);
    EXPECT_TRUE(HasInk({width - 5, 0, width, 20}));
    EXPECT_TRUE(PixelsIn(resized.GetAbsoluteRect()) == PixelsIn(fresh.GetAbsoluteRect()));

    resized.InvalidateArea({20, 5, 40, 12});
    EXPECT_TRUE(MatchesFullRepaint());
}

}  // namespace
