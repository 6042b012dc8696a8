// Describes a CMoxEditBoxPart.
#pragma once

#include <memory>

#include "framework/parts/window_part_info.h"

class CMoxEditBoxInfo : public CMoxWindowPartInfo {
public:
    using CMoxWindowPartInfo::CMoxWindowPartInfo;

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxEditBoxInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;
};
