// Describes a CMoxPopupMenuPart: its button, and the list that drops out of it.
#pragma once

#include <memory>

#include "framework/parts/cel_button_info.h"

enum class DropDirection { Up, Down, Left, Right };

class CMoxPopupMenuInfo : public CMoxCelButtonInfo {
public:
    using CMoxCelButtonInfo::CMoxCelButtonInfo;

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxPopupMenuInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    DropDirection direction = DropDirection::Down;
    SIZE minimumSize{};
    SIZE cell{};
    bool horizontal = false;  // the items lie side by side
    CMoxFill listFill;
    CMoxFill selectionFill;
};
