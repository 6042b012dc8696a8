#include "framework/tree/kept_cel.h"

#include "framework/host/app.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/core/res_file.h"

namespace {

// Up to this depth a bitmap's pixels index the system palette, which any program may change.
constexpr int kDeepestIndexed = 8;

}  // namespace

KeptCel::KeptCel() = default;

KeptCel::~KeptCel() = default;

CMoxGraphic* KeptCel::Get(const CMoxResRef& ref, int canvasDepth) {
    const Source source{ref, CurrentResModule(), GetMoxApp().GetMedia().GetHPalette()};
    if (!m_cel || source != m_source || canvasDepth <= kDeepestIndexed) {
        Release();
        m_cel = ref.LoadCel();
        m_source = source;
    }
    return m_cel.get();
}

void KeptCel::Release() {
    m_cel.reset();
}
