// Describes a CMoxPicturePart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/part_info.h"

class CMoxPictureInfo : public CMoxPartInfo {
public:
    CMoxPictureInfo(std::string name, CMoxPart* parent, const RECT& rect, std::string file = {})
        : CMoxPartInfo(std::move(name), parent, rect), file(std::move(file)) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxPictureInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    std::string file;  // a BMP file, or empty for no picture
};
