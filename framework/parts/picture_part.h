// A picture from a BMP file, centred in the part at its own size, even when that is larger. It is
// loaded only while its page is shown.
#pragma once

#include <memory>
#include <string>

#include "framework/parts/picture_info.h"
#include "framework/tree/part.h"

class CMoxPicturePart : public CMoxPart {
public:
    explicit CMoxPicturePart(const CMoxPictureInfo& info);
    ~CMoxPicturePart() override;

    // An empty name, or a file that cannot be read, leaves the part without a picture.
    void SetPictureFile(std::string file);

protected:
    RECT GetDrawRect() const override;
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);

private:
    CMoxPictureInfo& Info() const { return InfoAs<CMoxPictureInfo>(); }
    void LoadPicture();
    void ReleasePicture();

    std::unique_ptr<CMoxGraphic> m_picture;
};
