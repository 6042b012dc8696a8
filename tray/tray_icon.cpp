#include "tray/tray_icon.h"

#include "platform/window/module.h"
#include "platform/window/wnd.h"

namespace {

// What the first version of the shell's record has room for, besides the terminator.
constexpr std::size_t kMaxTipLength = 63;

}  // namespace

CTrayIcon::CTrayIcon(UINT id) {
    m_nid.cbSize = NOTIFYICONDATAA_V1_SIZE;
    m_nid.uID = id;
    SetTip(LoadResourceString(id));
}

CTrayIcon::~CTrayIcon() {
    SetIcon(nullptr);
}

void CTrayIcon::SetNotifyWindow(const CWnd* window, UINT message) {
    m_nid.hWnd = window ? window->Handle() : nullptr;
    m_nid.uCallbackMessage = message;
}

bool CTrayIcon::SetIconFromResource(UINT id) {
    if (id == 0)
        return SetIcon(nullptr);
    SetTip(LoadResourceString(id));
    // LoadIcon would give the large picture, for the shell to shrink.
    m_loaded.reset(static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id),
                                                 IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0)));
    return SetIcon(m_loaded.get());
}

bool CTrayIcon::SetIcon(HICON icon, const char* tip) {
    if (!icon && !m_nid.hIcon)
        return true;
    const DWORD operation = !icon ? NIM_DELETE : m_nid.hIcon ? NIM_MODIFY : NIM_ADD;
    if (tip)
        SetTip(tip);

    m_nid.hIcon = icon;
    m_nid.uFlags = icon ? NIF_ICON : 0;
    if (!GetTip().empty())
        m_nid.uFlags |= NIF_TIP;
    if (m_nid.hWnd && m_nid.uCallbackMessage)
        m_nid.uFlags |= NIF_MESSAGE;
    if (Shell_NotifyIconA(operation, &m_nid))
        return true;
    m_nid.hIcon = nullptr;
    return false;
}

bool CTrayIcon::OnTrayNotification(WPARAM id, LPARAM mouseMessage) {
    if (id != m_nid.uID || (mouseMessage != WM_RBUTTONUP && mouseMessage != WM_LBUTTONDBLCLK))
        return false;
    const UniqueMenu menu{LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nid.uID))};
    HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr;
    if (!popup)
        return false;

    if (mouseMessage == WM_RBUTTONUP)
        ShowMenu(popup);
    else
        SendMessageA(m_nid.hWnd, WM_COMMAND, GetMenuItemID(popup, 0), 0);
    return true;
}

void CTrayIcon::SetTip(std::string_view tip) {
    m_nid.szTip[tip.copy(m_nid.szTip, kMaxTipLength)] = '\0';
}

void CTrayIcon::ShowMenu(HMENU popup) const {
    SetMenuDefaultItem(popup, 0, TRUE);
    POINT cursor{};
    GetCursorPos(&cursor);
    // Only the foreground window's menu closes at a click elsewhere.
    SetForegroundWindow(m_nid.hWnd);
    TrackPopupMenu(popup, 0, cursor.x, cursor.y, 0, m_nid.hWnd, nullptr);
}
