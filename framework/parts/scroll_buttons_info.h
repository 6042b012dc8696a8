// Describes a CMoxScrollButtonsPart.
#pragma once

#include <memory>

#include "framework/tree/part_info.h"

class CMoxScrollButtonsInfo : public CMoxPartInfo {
public:
    using CMoxPartInfo::CMoxPartInfo;

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxScrollButtonsInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;
};
