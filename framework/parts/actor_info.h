// Describes a CMoxActorPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/part_info.h"

class CMoxActorInfo : public CMoxPartInfo {
public:
    CMoxActorInfo(std::string name, CMoxPart* parent, const RECT& rect, CMoxResRef definition = {})
        : CMoxPartInfo(std::move(name), parent, rect), definition(definition) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxActorInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    CMoxResRef definition;  // an actor's definition; id 0 for no actor
};
