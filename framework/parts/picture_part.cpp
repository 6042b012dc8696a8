#include "framework/parts/picture_part.h"

#include <utility>

#include "engine/stage/stage.h"
#include "framework/host/app.h"
#include "framework/tree/drawing.h"
#include "toolkit/cels/cel.h"
#include "toolkit/gdi/bitmap_loading.h"
#include "toolkit/gdi/rects.h"

std::unique_ptr<CMoxPart> CMoxPictureInfo::CreatePart() const {
    return std::make_unique<CMoxPicturePart>(*this);
}

CMoxPicturePart::CMoxPicturePart(const CMoxPictureInfo& info) : CMoxPart(info) {}

CMoxPicturePart::~CMoxPicturePart() = default;

void CMoxPicturePart::SetPictureFile(std::string file) {
    // The old picture and the new one may reach over the part's edges differently.
    Invalidate();
    ReleasePicture();
    Info().file = std::move(file);
    if (!IsOnScreen())
        return;
    LoadPicture();
    Invalidate();
}

void CMoxPicturePart::LoadPicture() {
    if (Info().file.empty())
        return;
    const CMoxMedia& media = GetMoxApp().GetMedia();
    if (UniqueBitmap bitmap = LoadBmpFile(Info().file, media.GetHPalette()))
        m_picture = std::make_unique<CMoxCel>(std::move(bitmap), nullptr, media.GetStage());
}

void CMoxPicturePart::ReleasePicture() {
    m_picture.reset();
}

RECT CMoxPicturePart::GetDrawRect() const {
    RECT placed{};
    if (m_picture)
        CenterRectInRect(GetAbsoluteRect(), m_picture->GetBounds(), placed);
    return Union(GetAbsoluteRect(), placed);
}

void CMoxPicturePart::Draw(CMoxCanvas& canvas, const RECT& /*clip*/) {
    if (m_picture)
        DrawCentered(canvas, GetAbsoluteRect(), *m_picture);
}

const MessageMap& CMoxPicturePart::GetMessageMap() const {
    static const MessageMap map{
        CMoxPart::GetMessageMap(),
        {
            On<&CMoxPicturePart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxPicturePart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
        },
    };
    return map;
}

void CMoxPicturePart::OnActivate(CMoxEventContext& context) {
    CMoxPart::OnActivate(context);
    LoadPicture();
}

void CMoxPicturePart::OnDeactivate(CMoxEventContext& context) {
    ReleasePicture();
    CMoxPart::OnDeactivate(context);
}
