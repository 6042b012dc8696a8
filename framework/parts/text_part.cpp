#include "framework/parts/text_part.h"

#include <functional>
#include <utility>

#include "framework/parts/piece_reader.h"
#include "framework/parts/word_wrap.h"
#include "framework/tree/text_item.h"
#include "toolkit/gdi/bitmap_dc.h"

namespace {

class TextRuler {
public:
    explicit TextRuler(HFONT font) : m_font(kScratchDC.get(), font) {}

    int operator()(std::string_view text) const {
        SIZE extent{};
        GetTextExtentPointA(kScratchDC.get(), text.data(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }

private:
    Selection m_font;
};

}  // namespace

std::unique_ptr<CMoxPart> CMoxTextInfo::CreatePart() const {
    return std::make_unique<CMoxTextPart>(*this);
}

CMoxTextPart::CMoxTextPart(const CMoxTextInfo& info) : CMoxListPart(info) {
    Info().style.SetWidth(GetWidth());
}

void CMoxTextPart::SetText(std::string text) {
    Info().SetText(TextSource::String, std::move(text));
    Refresh();
}

void CMoxTextPart::SetTextFile(std::string fileName) {
    Info().SetText(TextSource::File, std::move(fileName));
    Refresh();
}

int CMoxTextPart::MeasureText(std::string_view text) const {
    return TextRuler{GetFont()}(text);
}

void CMoxTextPart::Refresh() {
    if (IsOnScreen())
        Reflow();
}

void CMoxTextPart::Reflow() {
    const WeakRef<CMoxPart> self{this};
    DeleteAllItems();
    if (self)
        BuildLines();
}

void CMoxTextPart::BuildLines() {
    const CMoxTextInfo& info = Info();
    PieceReader reader;
    if (!reader.OpenSource(info.source, info.text))
        return;
    for (std::string piece; reader.ReadPiece(piece);) {
        const TextRuler ruler{GetFont()};
        for (const std::string_view line : WrapWords(piece, GetWidth(), std::cref(ruler)))
            AddItem(std::make_unique<CMoxTextItem>(&info.style, line));
    }
}

const MessageMap& CMoxTextPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxListPart::GetMessageMap(),
        {
            On<&CMoxTextPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxTextPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
            On<&CMoxTextPart::OnRectChanged>(PN_NOTIFY, PNF_RECTCHANGED),
        },
    };
    return map;
}

void CMoxTextPart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    Reflow();
}

void CMoxTextPart::OnDeactivate(CMoxEventContext& context) {
    CMoxPart::OnDeactivate(context);
    DeleteAllItems();
}

// Lines that were as wide as the part stay so. Otherwise one that has grown would cut them off.
void CMoxTextPart::OnRectChanged(CMoxEventContext& context) {
    if (IsSourceOf(context)) {
        CMoxTextInfo& info = Info();
        if (info.cell.cx >= info.style.GetWidth())
            info.cell.cx = GetWidth();
        info.style.SetWidth(GetWidth());
    }
    CMoxListPart::OnRectChanged(context);
}
