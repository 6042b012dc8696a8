#include "toolkit/cels/cel.h"

#include <limits>

#include "tests/support/toolkit/compressed.h"
#include "tests/toolkit/cels/cel_fixture.h"
#include "toolkit/graphics/mask_canvas.h"

namespace {

class Cel : public CelFixture {
protected:
    Cel() { EXPECT_EQ(canvas.Create({10, 20, 14, 22}, palette.get()), StatusOk); }

    // What some drawing makes of the canvas when that was all blue.
    Picture After(const std::function<void()>& draw) {
        Paint(canvas, {"BBBB", "BBBB"});
        draw();
        return PictureOf(canvas);
    }

    Picture Drawn(CMoxGraphic& cel, const RECT& to = kCorner, const RECT* from = nullptr) {
        return After([&] { EXPECT_EQ(cel.Draw(to, from, &canvas), StatusOk); });
    }

    static constexpr RECT kCorner{10, 20, 13, 22};
    const TestCel masked{
        .image = DibOf({"RWW", "GYW"}), .mask = {"KKW", "KKW"}, .registration = {1, 1}};
    CMoxOffscreenCanvas canvas;
};

TEST(CelDescriptor, IsReadFromItsFixedOffsets) {
    Bytes bytes =
        Bytes{0, 1, 0x43, 1, 0, 0, 0x40, 0x9C, 7, 7, 0x41, 0x9C, 0xFE, 0xFF, 5, 0}.Zeros(14).U8(
            1, 0x80);
    EXPECT_EQ(ReadCelDescriptor(bytes),
              (CelDescriptor{CelKind::DibSection, 40000, -25535, {-2, 5}, true, true}));
    EXPECT_FALSE(ReadCelDescriptor(bytes)->HasMask());
    bytes[30] = 3;
    EXPECT_FALSE(ReadCelDescriptor(bytes)->compressed);
}

TEST_F(Cel, EveryKindLoadsItsOwnTypeOfResource) {
    const Picture expected = {"RWBB", "GYBB"};
    TestCel cel = masked;
    EXPECT_EQ(Drawn(*Loaded<CMoxCel>(cel)), expected);

    resources.Add(kResBitmap, kId, DibOf({"K"}).Packed());
    cel.kind = CelKind::Compressed;
    EXPECT_EQ(Drawn(*Loaded<CMoxCompressedCel>(cel)), expected);
    cel.kind = CelKind::RawDib;
    EXPECT_EQ(Drawn(*Loaded<CMoxRawDibCel>(cel)), expected);
}

TEST_F(Cel, SaysWhyItCannotLoad) {
    enum { kNoDescriptor = 1, kShort, kNoImage, kNoMask, kDamaged };
    AddCel(resources, kId, masked);
    resources.Add(kResCelDescriptor, kShort, Bytes(31, 0))
        .Add(kResCelDescriptor, kNoImage, CelDescriptorBytes({CelKind::Bitmap, 99, 0, {}}))
        .Add(kResCelDescriptor, kNoMask, CelDescriptorBytes({CelKind::Bitmap, kId, 99, {}}))
        .Add(kResCelDescriptor, kDamaged, CelDescriptorBytes({CelKind::Bitmap, kDamaged, 0, {}}))
        .Add(kResBitmap, kDamaged, Bytes(60, 1))
        .Add(kResCompressedDib, kDamaged, BlockOfStream(Bytes(4, 0xFF), 8));
    LoadResources();

    const std::pair<int, Status> cases[] = {
        {kNoDescriptor, StatusNoResource}, {kShort, StatusUnsupported},
        {kNoImage, StatusNoResource},      {kNoMask, StatusNoResource},
        {kDamaged, StatusNoMemory},
    };
    for (const auto& [id, status] : cases) {
        CMoxCel cel;
        EXPECT_EQ(Load(cel, id), status) << id;
    }

    CMoxCompressedCel cel;
    EXPECT_EQ(cel.Load(kId, {}, {}, nullptr), StatusUnsupported);
    EXPECT_EQ(Load(cel, kId), StatusNoResource);
    EXPECT_EQ(Load(cel, kDamaged), StatusUnsupported);
    unpacker.reset();
    EXPECT_EQ(Load(cel, kNoDescriptor), StatusUnsupported);
}

TEST_F(Cel, DrawsAPartStretchedAndKeepsTheTargetsColours) {
    const auto cel = Loaded<CMoxCel>(masked);
    const HDC dc = canvas.GetPort()->GetHDC();
    SetBkColor(dc, RGB(1, 2, 3));
    SetTextColor(dc, kWhite);
    const RECT part{1, 1, 3, 2};
    EXPECT_EQ(Drawn(*cel, canvas.GetRect(), &part), (Picture{"YYBB", "YYBB"}));
    EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetTextColor(dc), kWhite);
    EXPECT_EQ(canvas.GetTransferMode(), SRCCOPY);
}

TEST_F(Cel, WithoutAMaskItIsOpaqueAndWithoutACanvasItDrawsOnTheCurrentPort) {
    CMoxCel cel{BitmapOf({"RWK"}), nullptr, this};
    EXPECT_EQ(cel.GetBounds(), (RECT{0, 0, 3, 1}));
    EXPECT_EQ(cel.MakeMaskCanvas(), nullptr);
    const Picture drawn = After([&] {
        const DrawingScope drawing{canvas};
        cel.DrawInRect({11, 21, 14, 22}, nullptr);
        cel.DrawMask(canvas.GetRect(), nullptr, true);
    });
    EXPECT_EQ(drawn, (Picture{"BBBB", "BRWK"}));
}

TEST_F(Cel, DrawsItsMaskWithOrWithoutTheWhite) {
    const auto cel = Loaded<CMoxCel>(masked);
    EXPECT_EQ(After([&] { cel->DrawMask(kCorner, &canvas, true); }), Picture(2, "KKWB"));
    EXPECT_EQ(After([&] { cel->DrawMask(kCorner, &canvas, false); }), Picture(2, "KKBB"));
}

TEST_F(Cel, DrawAtKeepsTheImagesSizeAndScalesOnlyTheRegistration) {
    const auto cel = Loaded<CMoxCel>(masked);
    cel->SetScale(2.0);
    EXPECT_EQ(After([&] { cel->DrawAt({22, 13}, &canvas); }), (Picture{"BRWB", "BGYB"}));
}

TEST_F(Cel, ScalesItsBoundsAndRegistrationTowardZero) {
    const auto cel =
        Loaded<CMoxCel>({.image = {SolidPixels(101, 40, 0)}, .registration = {10, -21}});
    EXPECT_EQ(cel->Place({100, 200}, 1.0), (RECT{221, 90, 322, 130}));

    cel->SetScale(0.5);
    EXPECT_EQ(cel->GetBounds(), (RECT{0, 0, 50, 20}));
    EXPECT_EQ(cel->GetRegistration(), (Point{5, -10}));
    EXPECT_EQ(cel->Place({100, 200}, 1.5), (RECT{215, 93, 290, 123}));

    RECT box{};
    ASSERT_EQ(cel->MakeClipRegion(), StatusOk);
    GetRgnBox(cel->GetClip(), &box);
    EXPECT_EQ(box, cel->GetBounds());

    cel->SetRegistration({6, 6});
    cel->SetScale(0.0);
    cel->SetRegistration({1, 1});
    cel->SetScale(1.0);
    EXPECT_EQ(cel->GetRegistration(), (Point{12, 12}));

    cel->SetScale(1000.0);
    EXPECT_EQ(cel->GetBounds(), (RECT{0, 0, 101'000 - 2 * 65536, 40'000 - 65536}));
    cel->SetScale(std::numeric_limits<double>::infinity());
    EXPECT_EQ(cel->GetBounds(), RECT{});
}

TEST_F(Cel, AHorizontalFlipMirrorsImageMaskAndRegistration) {
    const auto cel = Loaded<CMoxCel>(masked);
    ASSERT_EQ(cel->Flip(FlipAxes::Horizontal), StatusOk);
    EXPECT_EQ(Drawn(*cel), (Picture{"BWRB", "BYGB"}));
    EXPECT_EQ(cel->GetRegistration(), (Point{1, 2}));
    cel->SetScale(1.0);
    EXPECT_EQ(cel->GetRegistration(), (Point{1, 2}));

    const UniqueDC first{CreateCompatibleDC(nullptr)};
    const UniqueDC second{CreateCompatibleDC(nullptr)};
    ASSERT_EQ(cel->Flip(FlipAxes::Both, first.get(), second.get()), StatusOk);
    EXPECT_TRUE(cel->IsFlippedVertically());
    ASSERT_EQ(cel->Flip(FlipAxes::Vertical), StatusOk);
    ASSERT_EQ(cel->Flip(FlipAxes{5}), StatusOk);
    EXPECT_EQ(Drawn(*cel), (Picture{"RWBB", "GYBB"}));
    EXPECT_EQ(cel->GetRegistration(), (Point{1, 1}));
    EXPECT_FALSE(cel->IsFlippedHorizontally() || cel->IsFlippedVertically());
}

TEST_F(Cel, AFailedFlipChangesNothing) {
    const auto cel = Loaded<CMoxCel>(masked);
    {
        const std::unique_ptr<CMoxCanvas> holdsTheImage = cel->MakeCanvas();
        EXPECT_EQ(cel->Flip(FlipAxes::Horizontal), StatusNoMemory);
    }
    EXPECT_EQ(Drawn(*cel), (Picture{"RWBB", "GYBB"}));
    EXPECT_EQ(cel->GetRegistration(), (Point{1, 1}));
}

TEST_F(Cel, AMaskTooLargeToMirrorLeavesTheImageUnflipped) {
    CMoxCel cel{BitmapOf({"RG"}), UniqueBitmap{CreateBitmap(1024, 512, 1, 1, nullptr)}, this};
    EXPECT_EQ(cel.Flip(FlipAxes::Horizontal), StatusNoMemory);
    EXPECT_EQ(PictureOf(cel.GetImageBitmap()), Picture{"RG"});
}

TEST_F(Cel, CannotBeDrawnWhileACanvasHoldsItsImageOrMask) {
    const auto cel = Loaded<CMoxCel>(masked);
    for (const bool image : {true, false}) {
        const std::unique_ptr<CMoxCanvas> holder =
            image ? cel->MakeCanvas() : cel->MakeMaskCanvas();
        EXPECT_EQ(After([&] { EXPECT_EQ(cel->Draw(kCorner, nullptr, &canvas), StatusNoMemory); }),
                  Picture(2, "BBBB"));
    }
}

// Between draws the image stays selected, which nothing else may notice. The fixture also finds out
// whether a cel that is deleted so leaves a bitmap or a device context behind.
TEST_F(Cel, LetsGoOfItsImageForAnythingElseThatUsesIt) {
    const auto cel = Loaded<CMoxCel>(masked);
    const Picture drawn = Drawn(*cel);
    {
        const UniqueDC elsewhere{CreateCompatibleDC(nullptr)};
        EXPECT_TRUE(Selection(elsewhere.get(), cel->GetImageBitmap()));
    }
    EXPECT_EQ(Drawn(*cel), drawn);
    EXPECT_NE(cel->MakeCanvas(), nullptr);
    EXPECT_EQ(Drawn(*cel), drawn);
    ASSERT_EQ(Load(*cel), StatusOk);
    EXPECT_EQ(Drawn(*cel), drawn);
    ASSERT_EQ(cel->Flip(FlipAxes::Horizontal), StatusOk);
    EXPECT_EQ(Drawn(*cel), (Picture{"BWRB", "BYGB"}));
}

TEST_F(Cel, ItsCanvasesDrawOnItsOwnPixels) {
    const auto cel = Loaded<CMoxCel>(masked);
    Paint(*cel->MakeCanvas(), {"WGR"});
    Paint(*cel->MakeMaskCanvas(), {"WKK"});
    EXPECT_EQ(Drawn(*cel), (Picture{"BGRB", "GYBB"}));
}

}  // namespace
