// Describes a CMoxTextPart: a list of one column, whose cell height is the height of a line.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/parts/list_info.h"
#include "framework/tree/text_style.h"

enum class TextSource { String, File };

class CMoxTextInfo : public CMoxListInfo {
public:
    static constexpr int kDefaultLineHeight = 20;

    CMoxTextInfo(std::string name, CMoxPart* parent, const RECT& rect)
        : CMoxListInfo(std::move(name), parent, rect, {RectWidth(rect), kDefaultLineHeight}) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxTextInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    void SetText(TextSource kind, std::string textOrFile) {
        source = kind;
        text = std::move(textOrFile);
    }

    TextSource source = TextSource::String;
    std::string text;  // the text itself, or the name of its file
    CMoxTextStyle style;
};
