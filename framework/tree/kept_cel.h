// The cel of a fill, kept from one repaint to the next: loading a page's background takes ten times
// as long as painting the whole page.
#pragma once

#include <memory>

#include "framework/tree/res_ref.h"

class KeptCel {
public:
    KeptCel();
    ~KeptCel();

    // Loads the cel anew whenever that could give other pixels. Null when it cannot be loaded.
    CMoxGraphic* Get(const CMoxResRef& ref, int canvasDepth);
    void Release();

private:
    struct Source {
        CMoxResRef ref;
        HMODULE module = nullptr;
        HPALETTE palette = nullptr;

        friend bool operator==(const Source&, const Source&) = default;
    };

    std::unique_ptr<CMoxGraphic> m_cel;
    Source m_source;
};
