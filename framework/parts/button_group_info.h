// Describes a CMoxButtonGroupPart.
#pragma once

#include <memory>

#include "framework/tree/part_info.h"

class CMoxButtonGroupInfo : public CMoxPartInfo {
public:
    using CMoxPartInfo::CMoxPartInfo;

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxButtonGroupInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;
};
