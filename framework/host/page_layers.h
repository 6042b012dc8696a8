// The offscreen pictures from which a page window is painted. The background layer holds the parts'
// fills, and the composite layer that with the parts' foregrounds on top. Each is redrawn only
// where it is dirty.
#pragma once

#include <memory>
#include <vector>

#include "framework/tree/part.h"
#include "platform/win32/pinned.h"

class PageLayers : Pinned {
public:
    // Throws when the stage cannot make the canvases.
    explicit PageLayers(const RECT& bounds);
    ~PageLayers();

    void Invalidate(const RECT& rect, Layers layers);

    // Brings the layers up to date with the page, and copies a part of the result.
    void Paint(CMoxPart& page, HDC dc, const RECT& rect);

    // Scratch space for effects.
    CMoxCanvas& GetWorkCanvas() const { return *m_work; }

private:
    void RefreshBackground(CMoxPart& page, const RECT& rect);
    void RefreshComposite(CMoxPart& page, const RECT& rect);

    std::unique_ptr<CMoxCanvas> m_composite;
    std::unique_ptr<CMoxCanvas> m_background;
    std::unique_ptr<CMoxCanvas> m_work;
    std::vector<RECT> m_compositeDirty;
    std::vector<RECT> m_backgroundDirty;
};
