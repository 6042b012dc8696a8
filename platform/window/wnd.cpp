#include "platform/window/wnd.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/win32/gdi_types.h"
#include "platform/window/exceptions.h"
#include "platform/window/module.h"
#include "platform/window/win_app.h"

namespace {

// A record that is the current one of its kind until it ends, or until an inner one begins.
template <typename Record>
class Innermost : public Record, Pinned {
public:
    explicit Innermost(const Record& record)
        : Record(record), m_outer(std::exchange(m_current, this)) {}
    ~Innermost() { m_current = m_outer; }

    static Record* Get() { return m_current; }

private:
    static inline Record* m_current = nullptr;
    Record* m_outer;
};

struct Creation {
    // The object that the next unknown window belongs to.
    CWnd* unattached = nullptr;
    bool threw = false;
};

// It holds all that the default handling needs, which therefore works after the object is deleted.
struct Delivery {
    WNDPROC fallback;
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::map<HWND, CWnd*>& AttachedWindows() {
    static std::map<HWND, CWnd*> windows;
    return windows;
}

// Deals with the exception that a handler has thrown, and gives the message's result.
LRESULT AbandonMessage(HWND window, UINT message) {
    // Or the message would come again for ever.
    if (message == WM_PAINT)
        ValidateRect(window, nullptr);

    if (Creation* creation = Innermost<Creation>::Get())
        creation->threw = true;
    else
        ReportCurrentException();
    return message == WM_CREATE ? -1 : 0;
}

void SetWindowProcedure(HWND window, WNDPROC procedure) {
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

RECT WorkAreaNear(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

}  // namespace

std::string AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
    std::string name = "Wnd:" + std::to_string(style);
    for (const void* handle : std::initializer_list<const void*>{cursor, background, icon})
        name += ':' + std::to_string(reinterpret_cast<UINT_PTR>(handle));

    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = CWnd::Procedure;
    windowClass.hInstance = AfxGetInstanceHandle();
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name.c_str();
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        AfxThrowResourceException();
    return name;
}

CWnd::~CWnd() {
    if (m_window)
        ::DestroyWindow(Detach());
}

CWnd* CWnd::FromHandle(HWND window) {
    const auto found = AttachedWindows().find(window);
    return found == AttachedWindows().end() ? nullptr : found->second;
}

bool CWnd::Create(const char* className, const char* text, DWORD style, const RECT& rect,
                  const CWnd& parent, UINT id) {
    CREATESTRUCTA cs{};
    cs.lpszClass = className;
    cs.lpszName = text;
    cs.style = static_cast<LONG>(style | WS_CHILD);
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = RectWidth(rect);
    cs.cy = RectHeight(rect);
    cs.hwndParent = parent.Handle();
    cs.hMenu = reinterpret_cast<HMENU>(UINT_PTR{id});
    return CreateEx(cs);
}

bool CWnd::CreateEx(CREATESTRUCTA cs) {
    cs.hInstance = AfxGetInstanceHandle();
    if (m_window || !PreCreateWindow(cs))
        return false;

    const Innermost<Creation> creation{{.unattached = this}};
    HWND window =
        CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                        cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!window || creation.threw) {
        DestroyWindow();
        return false;
    }
    if (creation.unattached)
        SubclassWindow(window);
    return true;
}

void CWnd::DestroyWindow() {
    if (m_window)
        ::DestroyWindow(m_window);
}

void CWnd::CenterWindow() {
    HWND owner = GetWindow(m_window, GW_OWNER);
    const RECT screen = WorkAreaNear(owner ? owner : m_window);
    RECT around = screen;
    if (IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);

    RECT own{};
    GetWindowRect(m_window, &own);
    const auto place = [](LONG middle, LONG size, LONG low, LONG high) {
        return std::max(low, std::min(middle - size / 2, high - size));
    };
    SetWindowPos(
        m_window, nullptr,
        place((around.left + around.right) / 2, RectWidth(own), screen.left, screen.right),
        place((around.top + around.bottom) / 2, RectHeight(own), screen.top, screen.bottom), 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CWnd::PreTranslateMessage(MSG& /*message*/) {
    return false;
}

bool CWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    static const std::string defaultClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    if (!cs.lpszClass)
        cs.lpszClass = defaultClass.c_str();
    return true;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // Only a control sends its handle along, and only its code means anything.
        const UINT code = lParam ? HIWORD(wParam) : CN_COMMAND;
        return OnCmdMsg({LOWORD(wParam), code}) ? 0 : Default();
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const LRESULT brush =
            GetMessageMap().Dispatch(*this, WM_CTLCOLOR, wParam, lParam).value_or(0);
        return brush ? brush : Default();
    }
    const std::optional<LRESULT> result = GetMessageMap().Dispatch(*this, message, wParam, lParam);
    return result ? *result : Default();
}

LRESULT CWnd::Default() {
    const Delivery* delivery = Innermost<Delivery>::Get();
    if (!delivery)
        return 0;
    return CallWindowProcA(delivery->fallback, delivery->window, delivery->message,
                           delivery->wParam, delivery->lParam);
}

int CWnd::OnCreate(CREATESTRUCTA& /*cs*/) {
    return static_cast<int>(Default());
}

void CWnd::SubclassWindow(HWND window) {
    Attach(window);
    m_original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetWindowProcedure(window, Procedure);
}

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    try {
        // A window's first message comes before CreateWindowEx has told its handle.
        Creation* creation = Innermost<Creation>::Get();
        if (creation && creation->unattached && !FromHandle(window))
            std::exchange(creation->unattached, nullptr)->Attach(window);

        CWnd* object = FromHandle(window);
        const WNDPROC fallback = object && object->m_original ? object->m_original : DefWindowProcA;
        const Innermost<Delivery> delivery{{fallback, window, message, wParam, lParam}};
        result = object ? object->WindowProc(message, wParam, lParam) : Default();
    } catch (...) {
        result = AbandonMessage(window, message);
    }

    // The handler may have deleted the object, so it is looked up again.
    if (CWnd* object = message == WM_NCDESTROY ? FromHandle(window) : nullptr) {
        object->Detach();
        if (const CWinApp* app = AfxGetApp())
            app->OnWindowDestroyed(*object);
    }
    return result;
}

void CWnd::Attach(HWND window) {
    AttachedWindows()[window] = this;
    m_window = window;
}

HWND CWnd::Detach() {
    if (m_original)
        SetWindowProcedure(m_window, std::exchange(m_original, nullptr));
    AttachedWindows().erase(m_window);
    return std::exchange(m_window, nullptr);
}
