// Describes a CMoxWindowPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/part_info.h"

class CMoxWindowPartInfo : public CMoxPartInfo {
public:
    CMoxWindowPartInfo(std::string name, CMoxPart* parent, const RECT& rect, int controlId = 0)
        : CMoxPartInfo(std::move(name), parent, rect), controlId(controlId) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxWindowPartInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    RECT windowRect{};     // relative to the part; empty for the whole part
    int controlId;         // 0 leaves the window its own
    HFONT font = nullptr;  // borrowed; null leaves the window its own
};
