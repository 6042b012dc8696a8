// Describes a CMoxCelButtonPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/parts/button_info.h"

// The shape in which a cel button answers the mouse.
enum class HitMode {
    Rectangle,
    StateCel,  // the mask of the cel that is showing
    NormalCel,
    CheckedCel,
    HotCel,
    PressedCel,
    AnyCel,
    MaskBitmap,
};

class CMoxCelButtonInfo : public CMoxButtonInfo {
public:
    static constexpr unsigned kAllCels = 0b11111;

    CMoxCelButtonInfo(std::string name, CMoxPart* parent, const RECT& rect, CMoxResRef firstCel,
                      CMoxEvent click = {})
        : CMoxButtonInfo(std::move(name), parent, rect, click), firstCel(firstCel) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxCelButtonInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    // The normal cel. The checked, hot, pressed and overlay cels have the next four ids.
    CMoxResRef firstCel;
    unsigned celMask = kAllCels;  // bit n says whether to load the cel n ids after the first
    HitMode hitMode = HitMode::StateCel;
    CMoxResRef maskBitmap;
};
