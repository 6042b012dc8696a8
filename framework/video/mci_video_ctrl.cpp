#include "framework/video/mci_video_ctrl.h"

#include <algorithm>
#include <vector>

#include "framework/video/window_rect.h"
#include "platform/formats/avi.h"
#include "platform/win32/gdi_types.h"
#include "platform/window/paint_dc.h"
#include "toolkit/gdi/input_file.h"

namespace {

// Wine's player does not refuse such a file: it brings the program down.
bool LacksVideo(const std::string& path) {
    InputFile file{path};
    std::vector<std::uint8_t> head(std::min<std::size_t>(file.Length(), kAviHeadSize));
    return file.Read(head) && IsAviWithoutVideo(head);
}

}  // namespace

// Without a device context of its own: MCI draws the frames from a thread of its own, through
// GetDC, while this thread paints. With one context for both, a frame could be drawn while the
// context still had the screen's origin, and stayed at the corner of the screen.
CmfxMCIVideoCtrl::CmfxMCIVideoCtrl()
    : m_className(AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_BYTEALIGNCLIENT)) {}

bool CmfxMCIVideoCtrl::Create(DWORD style, const RECT& rect, const CWnd& parent, UINT id) {
    return CWnd::Create(m_className.c_str(), nullptr, style, rect, parent, id);
}

bool CmfxMCIVideoCtrl::Open(const std::string& file, DWORD flags) {
    if (LacksVideo(file))
        return m_device.RefuseOpen(MCIERR_INVALID_FILE);
    const RECT client = GetWindowRectKind(*this, RectKind::Client);
    return m_device.Open(file, flags) && m_device.SetWindow(this) && m_device.EnableStretch() &&
           m_device.PutDestination(0, 0, RectWidth(client), RectHeight(client));
}

const MessageMap& CmfxMCIVideoCtrl::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            On<&CmfxMCIVideoCtrl::OnCreate>(WM_CREATE),
            On<&CmfxMCIVideoCtrl::OnDestroy>(WM_DESTROY),
            On<&CmfxMCIVideoCtrl::OnPaint>(WM_PAINT),
            On<&CmfxMCIVideoCtrl::OnMciNotify>(MM_MCINOTIFY),
        },
    };
    return map;
}

int CmfxMCIVideoCtrl::OnCreate(CREATESTRUCTA& cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_device.SetCallbackWindow(Handle());
    return 0;
}

void CmfxMCIVideoCtrl::OnDestroy() {
    m_device.Close();
    Default();
}

void CmfxMCIVideoCtrl::OnPaint() {
    const CPaintDC dc{Handle()};
    if (m_device.IsOpen())
        m_device.Update(dc.get(), dc.PaintRect());
    else
        FillRect(dc.get(), &dc.PaintRect(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void CmfxMCIVideoCtrl::OnMciNotify(UINT flags) {
    const std::optional<UINT> command = m_device.TakeNotifyCommand();
    // A copy, which outlives the control should the call delete that.
    const NotifyCallback callback = m_callback;
    if (command && callback)
        callback(*command, flags);
}
