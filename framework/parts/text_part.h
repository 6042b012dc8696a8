// Word-wrapped text from a string or a file: a list whose items are the lines. It has lines only
// while its page is shown.
#pragma once

#include <string>
#include <string_view>

#include "framework/parts/list_part.h"
#include "framework/parts/text_info.h"

class CMoxTextPart : public CMoxListPart {
public:
    explicit CMoxTextPart(const CMoxTextInfo& info);

    // A line feed ends a paragraph. The empty paragraphs of a file are kept, and a string's are
    // not.
    void SetText(std::string text);
    // A file that cannot be read gives no lines.
    void SetTextFile(std::string fileName);

    HFONT GetFont() const { return Info().style.GetFont(); }
    // The width that the part needs to show this text on one line.
    int MeasureText(std::string_view text) const;

    // Reflows when the part is on screen, and otherwise leaves that to its activation.
    void Refresh();
    // Makes the lines anew, and so scrolls to the top.
    void Reflow();

protected:
    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);
    void OnRectChanged(CMoxEventContext& context);

private:
    CMoxTextInfo& Info() const { return InfoAs<CMoxTextInfo>(); }
    int GetWidth() const { return RectWidth(GetInfo().rect); }
    void BuildLines();
};
