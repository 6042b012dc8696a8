// Describes a CMoxDirectorPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/part_info.h"

class CMoxDirectorInfo : public CMoxPartInfo {
public:
    CMoxDirectorInfo(std::string name, CMoxPart* parent, const RECT& rect, CMoxResRef castList = {})
        : CMoxPartInfo(std::move(name), parent, rect), castList(castList) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxDirectorInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    CMoxResRef castList;  // id 0 for no cast
};
