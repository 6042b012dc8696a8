#include <string>

#include "catalog/titles/title.h"
#include "tests/catalog/catalog_fixture.h"

namespace {

class Titles : public CatalogFixture {
protected:
    CMoxTitle Read(std::string_view text) {
        return CMoxTitle{CmfxPath{folder.Write("ONE.TXT", text)}};
    }
};

TEST_F(Titles, EveryKeyFillsItsField) {
    Start();
    const CMoxTitle title = Read(
        "NAME=Ant\r\nGROUPNAME=Bugs\r\nPRODUCTID=007\r\nPRODUCTNAME=Ant Farm\r\nPRICE=1995\r\n"
        "DESCRIPTION=TEXT\\A.TXT\r\nIMAGE=D:\\A.BMP\r\nSIGNON=S.WAV\r\nAUDIO=\\A.WAV\r\n"
        "VIDEO=A.AVI\r\nCATEGORIES=KEYBOARD, VANTREL");

    EXPECT_EQ(title.GetName(), "Ant");
    EXPECT_EQ(title.GetGroupName(), "Bugs");
    EXPECT_EQ(title.GetProductId(), "007");
    EXPECT_EQ(title.GetDisplayName(), "Ant Farm");
    EXPECT_EQ(title.GetPrice(), 1995U);
    EXPECT_EQ(title.GetDescriptionPath(), folder.Path() + R"(CONTENT\TEXT\A.TXT)");
    EXPECT_EQ(title.GetImagePath(), R"(D:\A.BMP)");
    EXPECT_EQ(title.GetSignOn().GetFullPath(), "S.WAV");
    EXPECT_EQ(title.GetAudioPath(), folder.Path().substr(0, 2) + R"(\A.WAV)");
    EXPECT_EQ(title.GetVideoPath(), folder.Path() + R"(CONTENT\A.AVI)");
    EXPECT_EQ(title.GetCategories(), "KEYBOARD, VANTREL");
}

TEST_F(Titles, LinesAreSplitAtTheFirstEqualsSignAndTrimmed) {
    const std::string fullPiece = "NAME=" + std::string(250, 'x');
    const struct {
        std::string text, name;
    } cases[] = {
        {" \tNAME \v= \fTwo  words \t\r\n", "Two  words"},
        {"NAME=a=b", "a=b"},
        {"NAME=First\nNAME=Second\n", "Second"},
        {"NAME=Gone\nNAME=\n", ""},
        {"[Heading]\n\nNAME\n=Empty\nname=Lower\nNAMES=Longer\n", ""},
        {"NAME=\xA0\xE9t\xE9\xA0", "\xA0\xE9t\xE9\xA0"},
        // What follows the 255th character is a line of its own.
        {fullPiece + "yyy\n", std::string(250, 'x')},
        {fullPiece + "NAME=Rest\n", "Rest"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(Read(text).GetDisplayName(), name) << text;
}

TEST_F(Titles, PricesAreInCentsAndOnlyAGroupHidesAZero) {
    const struct {
        const char *text, *price;
        bool shown;
    } cases[] = {
        {"PRICE=2495", "$24.95", true},
        {"PRICE=19.95", "$0.19", true},
        {"PRICE=+705 each", "$7.05", true},
        {"PRICE=2147483600", "$21474836.00", true},
        {"PRICE=$12", "$0.00", true},
        {"CATEGORIES=KEYBOARD GROUPS", "$0.00", false},
        {"CATEGORIES=GROUP\nPRICE=1", "$0.01", true},
        {"CATEGORIES=group", "$0.00", true},
    };
    for (const auto& [text, price, shown] : cases) {
        const CMoxTitle title = Read(text);
        EXPECT_EQ(title.FormatPrice(), price) << text;
        EXPECT_EQ(title.ShowsPrice(), shown) << text;
    }
}

TEST_F(Titles, TheLastThumbnailThatLoadsIsShown) {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    folder.Write("CONTENT/BLACK.BMP", SolidBmp(kBlack));
    folder.Write("CONTENT/RED.BMP", SolidBmp(kRed));
    folder.Write("CONTENT/BAD.BMP", "BM and no more");
    AddTitle("Ant", "THUMBNAIL=BLACK.BMP\nTHUMBNAIL=RED.BMP\nTHUMBNAIL=NO.BMP\nTHUMBNAIL=BAD.BMP");
    AddTitle("Bee", "THUMBNAIL=BAD.BMP\nTHUMBNAIL=");
    Start();
    Click(kKeyboardButton);

    EXPECT_EQ(PixelAt(LeftOfRow(0)), kRed);
    EXPECT_EQ(Document().GetTitlesByName().at(1)->GetThumbnail(), nullptr);
}

TEST_F(Titles, AnUnnamedContentFileDoesNotExist) {
    folder.Write("CONTENT/A.AVI", "");
    Start();
    EXPECT_TRUE(CMoxTitle::ContentFileExists(CmfxPath{"A.AVI"}));
    EXPECT_FALSE(CMoxTitle::ContentFileExists(CmfxPath{"B.AVI"}));
    EXPECT_FALSE(CMoxTitle::ContentFileExists(CmfxPath{}));
}

TEST_F(Titles, AreSortedByTheirBytesAndFiltered) {
    AddTitle("ant", "GROUPNAME=A");
    AddTitle("Zebra", "GROUPNAME=A");
    AddTitle("Cat", "GROUPNAME=B\nCATEGORIES=VANTREL");
    AddTitle("Bear", "GROUPNAME=B\nCATEGORIES=GROUP KEYBOARD");
    AddTitle("Emu", "GROUPNAME=A\nNAME=\xC9mu");
    Start();
    const CMoxAppDoc& document = Document();
    EXPECT_EQ(NamesOf(document.GetTitlesByName()), "Bear Cat Zebra ant \xC9mu");
    EXPECT_EQ(NamesOf(document.GetTitlesByGroup()), "Zebra ant \xC9mu Bear Cat");

    TitleList titles;
    document.FilterTitles(nullptr, titles, "", false);
    EXPECT_EQ(NamesOf(titles), "Cat Zebra ant \xC9mu");
    titles.resize(1);
    document.FilterGroupedTitles(titles, "KEYBOARD");
    EXPECT_EQ(NamesOf(titles), "Cat Zebra ant \xC9mu Bear");
}

TEST_F(Titles, OfOneNameStayInTheOrderFound) {
    for (const char* file : {"A", "B", "C"})
        AddTitle(file, "NAME=Same");
    Start();
    for (const TitleList& titles : {Document().GetTitlesByName(), Document().GetTitlesByGroup()}) {
        std::string files;
        for (const CMoxTitle* title : titles)
            files += title->GetFile().GetBaseName();
        EXPECT_EQ(files, "ABC");
    }
}

TEST_F(Titles, HiddenAndLockedFilesAreListedAndTheCreditsAreNot) {
    for (const char* name : {"Hidden", "Locked", "Plain"})
        AddTitle(name);
    folder.Write("CREDITS.DAT", "NAME=Credits");
    folder.Write("NOTES.TXT", "NAME=Notes");
    SetFileAttributesA(folder.Path("Hidden.TTL").c_str(),
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    const UniqueHandle lock{CreateFileA(folder.Path("Locked.TTL").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr)};
    Start();

    const TitleList& titles = Document().GetTitlesByName();
    ASSERT_EQ(titles.size(), 3U);
    EXPECT_EQ(titles.front()->GetFile().GetBaseName(), "Locked");
    EXPECT_EQ(NamesOf(titles), "Hidden Plain");
    EXPECT_EQ(Document().GetCredits()->GetName(), "Credits");
}

}  // namespace
