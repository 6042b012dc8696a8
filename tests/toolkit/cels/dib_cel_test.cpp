#include "tests/toolkit/cels/cel_fixture.h"
#include "toolkit/cels/dib_section_cel.h"
#include "toolkit/core/port.h"
#include "toolkit/graphics/dib_canvas.h"
#include "toolkit/graphics/offscreen_canvas.h"

namespace {

// White is the transparent colour.
class DibCelFixture : public CelFixture {
protected:
    DibCelFixture() { EXPECT_EQ(canvas.Create({10, 20, 14, 22}, palette.get(), 8), StatusOk); }

    // On a canvas that was all blue.
    Picture Drawn(CMoxGraphic& cel, const RECT& to = kCorner, const RECT* from = nullptr) {
        Paint(canvas, {"BBBB", "BBBB"});
        EXPECT_EQ(cel.Draw(to, from, &canvas), StatusOk);
        return PictureOf(canvas);
    }

    static TestDib Rle8(TestDib dib) {
        dib.compression = DibCompression::Rle8;
        return dib;
    }

    static constexpr RECT kCorner{10, 20, 13, 22};
    const TestDib image = DibOf({"RWK", "GYW"});
    const Picture imageOnBlue = {"RBKB", "GYBB"};
    CMoxDibCanvas canvas;
};

template <typename Cel>
class DibCel : public DibCelFixture {};

using DibCelKinds = testing::Types<CMoxPackedDibCel, CMoxDibSectionCel>;
TYPED_TEST_SUITE(DibCel, DibCelKinds);

TYPED_TEST(DibCel, DrawsAndMirrorsEveryFormOfImage) {
    std::vector<TestCel> forms(6, {this->image});
    forms[0].compressed = true;
    forms[1].image.compression = DibCompression::Rle8;
    forms[2].image.topDown = true;
    forms[3].image.headerSize = 124;
    forms[4].image.paletteMapped = true;
    forms[5].image.paletteMapped = true;
    forms[5].image.compression = DibCompression::Rle8;
    for (int number = 0; const TestCel& form : forms) {
        SCOPED_TRACE(number++);
        const auto cel = this->template Loaded<TypeParam>(form);
        EXPECT_EQ(cel->GetBounds(), (RECT{0, 0, 3, 2}));
        EXPECT_EQ(this->Drawn(*cel), this->imageOnBlue);
        EXPECT_EQ(cel->Flip(FlipAxes::Horizontal), StatusOk);
        EXPECT_EQ(this->Drawn(*cel), (Picture{"KBRB", "BYGB"}));
        EXPECT_EQ(cel->GetRegistration(), (Point{0, 3}));
    }
}

TYPED_TEST(DibCel, WhatRle8DataSkipsStaysTransparentOnceExpanded) {
    TestDib head = this->Rle8(this->image);
    Bytes dib = head.Packed();
    const Bytes data = {0, 2, 2, 1, 1, 2, 0, 1};
    std::ranges::copy(data, dib.end() - std::ssize(head.Bits()));

    TypeParam cel;
    ASSERT_EQ(cel.CreateFromDib(dib, nullptr, this), StatusOk);
    ASSERT_EQ(cel.Flip(FlipAxes::Horizontal), StatusOk);
    EXPECT_EQ(this->Drawn(cel), (Picture{"RBBB", "BBBB"}));
}

TYPED_TEST(DibCel, StretchesAPartAndFollowsTheStagesTransparentIndex) {
    const auto cel = this->template Loaded<TypeParam>({this->image});
    const RECT part{1, 0, 3, 1};
    EXPECT_EQ(this->Drawn(*cel, this->canvas.GetRect(), &part), Picture(2, "BBKK"));
    this->transparentIndex = 0;
    EXPECT_EQ(this->Drawn(*cel, this->canvas.GetRect(), &part), Picture(2, "WWBB"));
}

TYPED_TEST(DibCel, IsTranslatedToTheStagesPaletteOnlyWhenItAsksAndIsNotMapped) {
    TestCel foreign{.image = {.pixels = {{0, 2, 3}, {0, 2, 3}}, .colors = DibOf({"K"}).colors}};
    std::ranges::rotate(foreign.image.colors, foreign.image.colors.begin() + 2);
    foreign.image.colors.resize(4);
    EXPECT_EQ(this->Drawn(*this->template Loaded<TypeParam>(foreign)), Picture(2, "KRGB"));
    foreign.remap = true;
    EXPECT_EQ(this->Drawn(*this->template Loaded<TypeParam>(foreign)), Picture(2, "RBYB"));
    foreign.image.paletteMapped = true;
    EXPECT_EQ(this->Drawn(*this->template Loaded<TypeParam>(foreign)), Picture(2, "KRGB"));
}

TYPED_TEST(DibCel, ItsMaskIsDrawnOnlyOnRequestAndNeverMirrored) {
    const auto cel =
        this->template Loaded<TypeParam>({.image = this->image, .mask = {"KWW", "WWW"}});
    EXPECT_EQ(this->Drawn(*cel), this->imageOnBlue);
    ASSERT_EQ(cel->Flip(FlipAxes::Horizontal), StatusOk);
    cel->DrawMask(this->kCorner, &this->canvas, true);
    EXPECT_EQ(PictureOf(this->canvas), (Picture{"KWWB", "WWWB"}));
}

TYPED_TEST(DibCel, SaysWhyItCannotLoad) {
    Bytes cut = this->image.Packed();
    cut.pop_back();
    this->resources.Add(kResBitmap, 1, this->image.Packed()).Add(kResBitmap, 2, cut);
    this->LoadResources();
    this->unpacker.reset();
    const std::pair<CelDescriptor, Status> cases[] = {
        {{CelKind::PackedDib, 99, 0, {}}, StatusNoResource},
        {{CelKind::PackedDib, 1, 99, {}}, StatusNoResource},
        {{CelKind::PackedDib, 2, 0, {}}, StatusUnsupported},
        {{CelKind::PackedDib, 1, 0, {}, false, true}, StatusUnsupported},
    };
    for (const auto& [descriptor, status] : cases)
        EXPECT_EQ(TypeParam{}.InitFromDescriptor(descriptor, {}, this), status);
    EXPECT_EQ(TypeParam{}.Load(99, {}, {}, this), StatusNoResource);
}

using PackedDibCel = DibCelFixture;

TEST_F(PackedDibCel, AnRle8ImageKeepsItsSizeFlippedOrNot) {
    const auto cel = Loaded<CMoxPackedDibCel>({Rle8(image)});
    const RECT wide{10, 20, 90, 21};
    EXPECT_EQ(Drawn(*cel, wide), imageOnBlue);
    ASSERT_EQ(cel->Flip(FlipAxes::Horizontal), StatusOk);
    EXPECT_EQ(Drawn(*cel, wide), (Picture{"KBRB", "BYGB"}));
}

TEST_F(PackedDibCel, WhatRle8DataSkipsStaysTransparentUnderEachDrawsIndexFlippedOrNot) {
    constexpr std::uint8_t kRed = 2;
    TestDib head = Rle8(image);
    Bytes dib = head.Packed();
    const Bytes data = {0, 2, 2, 1, 1, kRed, 0, 1};  // A delta to the top line's last pixel.
    std::ranges::copy(data, dib.end() - std::ssize(head.Bits()));
    CMoxPackedDibCel cel;
    ASSERT_EQ(cel.CreateFromDib(dib, nullptr, this), StatusOk);
    for (const Picture& expected : {Picture{"BBRB", "BBBB"}, Picture{"RBBB", "BBBB"}}) {
        for (const std::uint8_t index : {kWhiteIndex, std::uint8_t{0}, kRed}) {
            transparentIndex = index;
            EXPECT_EQ(Drawn(cel), index == kRed ? Picture(2, "BBBB") : expected) << int{index};
        }
        transparentIndex = kWhiteIndex;
        ASSERT_EQ(cel.Flip(FlipAxes::Horizontal), StatusOk);
    }
}

TEST_F(PackedDibCel, KeepsInsideTheClipOfTheCanvas) {
    const HDC dc = canvas.GetPort()->GetHDC();
    for (const TestDib& form : {DibOf({"RRRR", "GGGG"}), Rle8(DibOf({"RRRR", "GGGG"}))}) {
        const auto cel = Loaded<CMoxPackedDibCel>({form});
        const auto clipped = [&](const RECT& hole) {
            Paint(canvas, {"BBBB", "BBBB"});
            {
                const SavedDC saved{dc};
                IntersectClipRect(dc, 1, 0, 4, 2);
                ExcludeClipRect(dc, hole.left, hole.top, hole.right, hole.bottom);
                cel->DrawInRect(canvas.GetRect(), &canvas);
            }
            return PictureOf(canvas);
        };
        EXPECT_EQ(clipped({0, 1, 4, 2}), (Picture{"BRRR", "BBBB"}));
        EXPECT_EQ(clipped({2, 0, 3, 1}), (Picture{"BRBR", "BGGG"}));
        EXPECT_EQ(clipped({0, 0, 4, 2}), Picture(2, "BBBB"));
    }
}

TEST_F(PackedDibCel, NeedsNoDeviceContextOnAPortThatHasBits) {
    CMoxPort bare = *canvas.GetPort();
    bare.SetHDC(nullptr, PortFlags::SelectPalette);
    Paint(canvas, {"BBBB", "BBBB"});
    const PortScope current{bare};
    Loaded<CMoxPackedDibCel>({image})->DrawInRect({0, 0, 3, 2}, nullptr);
    EXPECT_EQ(PictureOf(canvas), imageOnBlue);
}

TEST_F(PackedDibCel, DrawsOnlyOnADibOfItsOwnDepth) {
    CMoxOffscreenCanvas offscreen;
    CMoxDibCanvas deep;
    ASSERT_EQ(offscreen.Create(kCorner, palette.get()), StatusOk);
    ASSERT_EQ(deep.Create(kCorner, palette.get(), 16), StatusOk);
    for (const TestDib& form : {image, Rle8(image)}) {
        const auto cel = Loaded<CMoxPackedDibCel>({form});
        for (CMoxCanvas* target : std::initializer_list<CMoxCanvas*>{&offscreen, &deep}) {
            target->FillPortRect(nullptr, WHITENESS);
            EXPECT_EQ(cel->Draw(kCorner, nullptr, target), StatusOk);
            EXPECT_EQ(PictureOf(*target), Picture(2, "WWW"));
        }
        EXPECT_EQ(cel->Draw(kCorner, nullptr, nullptr), StatusOk);
    }

    Loaded<CMoxPackedDibCel>({{{{0x7C00}}, 16}})->DrawInRect({11, 20, 13, 21}, &deep);
    EXPECT_EQ(PictureOf(deep), (Picture{"WRR", "WWW"}));
}

TEST_F(PackedDibCel, IsMadeFromACopyOfADeviceBitmap) {
    DibSection section;
    ASSERT_EQ(section.Create({3, 2}, 8, palette->GetHPalette()), StatusOk);
    std::ranges::copy(image.Bits(), section.Bits().begin());

    CMoxPackedDibCel cel;
    ASSERT_EQ(cel.CreateFromDdb(section.Handle(), MaskOf({"KWK"}), this), StatusOk);
    EXPECT_EQ(Drawn(cel), imageOnBlue);
    EXPECT_EQ(PictureOf(cel.GetMaskBitmap()), Picture{"KWK"});
    EXPECT_EQ(cel.MakeCanvas(), nullptr);
}

using DibSectionCel = DibCelFixture;

TEST_F(DibSectionCel, CanBeDrawnOnAndOutlivesItsCanvas) {
    CMoxDibSectionCel cel;
    EXPECT_EQ(cel.MakeCanvas(), nullptr);
    ASSERT_EQ(cel.CreateBlank(3, 2, nullptr, this), StatusOk);
    Paint(*cel.MakeCanvas(), {"RWK", "GYW"});
    EXPECT_EQ(Drawn(cel), imageOnBlue);
    EXPECT_EQ(CMoxDibSectionCel{}.CreateBlank(-1, 2, nullptr, this), StatusNoMemory);
}

TEST_F(DibSectionCel, ShowsGdiTheRightColours) {
    TestDib mapped = image;
    mapped.paletteMapped = true;
    EXPECT_EQ(PictureOf(Loaded<CMoxDibSectionCel>({mapped})->GetDibSection()),
              (Picture{"RWK", "GYW"}));

    CMoxDibSectionCel cel;
    ASSERT_EQ(cel.CreateFromDdb(BitmapOf({"RG", "BY"}), nullptr, this), StatusOk);
    EXPECT_EQ(PictureOf(cel.GetDibSection()), (Picture{"RG", "BY"}));
}

}  // namespace
