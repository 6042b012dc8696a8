// A stage for cels, whose palette holds the colours of the pictures' letters.
#pragma once

#include "tests/support/toolkit/canvas_pixels.h"
#include "tests/support/toolkit/cel_resources.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/gdi/lzss_unpacker.h"
#include "toolkit/gdi/palette_handles.h"
#include "toolkit/graphics/palette.h"

class CelFixture : public ToolkitFixture, public CelStage {
public:
    CMoxPalette* GetPalette() const override { return palette.get(); }
    CMoxUnpacker* GetUnpacker() const override { return unpacker.get(); }
    std::uint8_t GetTransparentIndex() const override { return transparentIndex; }
    int GetBitsPerPixel() const override { return 8; }

protected:
    static constexpr int kId = 10;
    static constexpr std::uint8_t kWhiteIndex = 1;

    CelFixture() { EXPECT_EQ(palette->CopyFrom(MakePalette(DibOf({"K"}).colors).get()), StatusOk); }

    Status Load(auto& cel, int id = kId) { return cel.Load(id, {}, {}, this); }

    template <typename Cel>
    std::unique_ptr<Cel> Loaded(const TestCel& description) {
        AddCel(resources, kId, description);
        LoadResources();
        auto cel = std::make_unique<Cel>();
        EXPECT_EQ(Load(*cel), StatusOk);
        return cel;
    }

    std::unique_ptr<CMoxPalette> palette = std::make_unique<CMoxPalette>();
    std::unique_ptr<CMoxUnpacker> unpacker = std::make_unique<CMoxLzssUnpacker>();
    std::uint8_t transparentIndex = kWhiteIndex;
};
