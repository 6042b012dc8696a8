#include "tray/tray_icon.h"

#include "platform/window/module.h"
#include "platform/window/wnd.h"

namespace {

// What the first version of the shell's record has room for, besides the terminator.
constexpr std::size_t kMaxTipLength = 63;

}  // namespace

CTrayIcon::CTrayIcon(UINT id) {
    data_.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data_.uID = id;
    SetTip(LoadResourceString(id));
}

CTrayIcon::~CTrayIcon() {
    SetIcon(nullptr);
}

void CTrayIcon::SetNotifyWindow(const CWnd* window, UINT message) {
    data_.hWnd = window ? window->Handle() : nullptr;
    data_.uCallbackMessage = message;
}

bool CTrayIcon::SetIconFromResource(UINT id) {
    if (id == 0)
        return SetIcon(nullptr);
    SetTip(LoadResourceString(id));
    // LoadIcon would give the large picture, for the shell to shrink.
    loaded_.reset(static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), 0)));
    return SetIcon(loaded_.get());
}

bool CTrayIcon::SetIcon(HICON icon, const char* tip) {
    if (!icon && !data_.hIcon)
        return true;
    const DWORD operation = !icon ? NIM_DELETE : data_.hIcon ? NIM_MODIFY : NIM_ADD;
    if (tip)
        SetTip(tip);

    data_.hIcon = icon;
    data_.uFlags = icon ? NIF_ICON : 0;
    if (!GetTip().empty())
        data_.uFlags |= NIF_TIP;
    if (data_.hWnd && data_.uCallbackMessage)
        data_.uFlags |= NIF_MESSAGE;
    if (Shell_NotifyIconA(operation, &data_))
        return true;
    data_.hIcon = nullptr;
    return false;
}

bool CTrayIcon::OnTrayNotification(WPARAM id, LPARAM mouseMessage) {
    if (id != data_.uID || (mouseMessage != WM_RBUTTONUP && mouseMessage != WM_LBUTTONDBLCLK))
        return false;
    const UniqueMenu menu{LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(data_.uID))};
    HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr;
    if (!popup)
        return false;

    if (mouseMessage == WM_RBUTTONUP)
        ShowMenu(popup);
    else
        SendMessageA(data_.hWnd, WM_COMMAND, GetMenuItemID(popup, 0), 0);
    return true;
}

void CTrayIcon::SetTip(std::string_view tip) {
    data_.szTip[tip.copy(data_.szTip, kMaxTipLength)] = '\0';
}

void CTrayIcon::ShowMenu(HMENU popup) const {
    SetMenuDefaultItem(popup, 0, TRUE);
    POINT cursor{};
    GetCursorPos(&cursor);
    // Only the foreground window's menu closes at a click elsewhere.
    SetForegroundWindow(data_.hWnd);
    TrackPopupMenu(popup, 0, cursor.x, cursor.y, 0, data_.hWnd, nullptr);
}
