// Describes a CMoxListPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/part_info.h"

class CMoxListInfo : public CMoxPartInfo {
public:
    CMoxListInfo(std::string name, CMoxPart* parent, const RECT& rect, SIZE cell = {},
                 bool columnMajor = false)
        : CMoxPartInfo(std::move(name), parent, rect), cell(cell), columnMajor(columnMajor) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxListInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    SIZE cell;
    bool columnMajor;  // items run down the columns, not along the rows
    bool selectable = true;
    CMoxFill selectionFill;
};
