#include "platform/window/win_app.h"

#include <string>
#include <utility>

#include "platform/window/doc_template.h"
#include "platform/window/exceptions.h"
#include "platform/window/wnd.h"

namespace {

constinit CWinApp* currentApp = nullptr;

// Windows looks for a file without a folder in its own.
std::string ProfileName() {
    return GetExeName() + ".INI";
}

int ShowMessageBox(const char* text, UINT type) {
    std::string title = LoadResourceString(AFX_IDS_APP_TITLE);
    if (title.empty())
        title = GetExeName();
    if (!(type & MB_ICONMASK))
        type |= MB_ICONEXCLAMATION;
    const CWnd* main = AfxGetMainWnd();
    return MessageBoxA(main ? GetLastActivePopup(main->Handle()) : nullptr, text, title.c_str(),
                       type);
}

}  // namespace

CWinApp::CWinApp() {
    currentApp = this;
}

CWinApp::~CWinApp() {
    DeleteWindowsAndDocument();
    currentApp = nullptr;
}

int CWinApp::Main() {
    bool started = false;
    GuardCallback([&] { started = InitInstance(); });
    if (started)
        Run();
    return Terminate();
}

void CWinApp::Run() {
    m_running = GetMainWnd() != nullptr;
    while (m_running)
        m_running = PumpMessage();
}

int CWinApp::Terminate() {
    DeleteWindowsAndDocument();
    return ExitInstance();
}

bool CWinApp::PumpMessage() {
    MSG message{};
    if (GetMessageA(&message, nullptr, 0, 0) <= 0)
        return false;
    GuardCallback([&] {
        if (PreTranslateMessage(message))
            return;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    });
    return true;
}

bool CWinApp::PreTranslateMessage(MSG& message) {
    for (HWND window = message.hwnd; window; window = GetAncestor(window, GA_PARENT)) {
        CWnd* object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message))
            return true;
    }
    return false;
}

CWnd* CWinApp::GetMainWnd() const {
    return m_mainWindow && m_mainWindow->Handle() ? m_mainWindow.get() : nullptr;
}

void CWinApp::SetMainWnd(std::unique_ptr<CWnd> window) {
    m_mainWindow = std::move(window);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_docTemplate = std::move(docTemplate);
}

bool CWinApp::OnFileNew() {
    return m_docTemplate && m_docTemplate->OpenNewDocument(*this);
}

void CWinApp::CloseAllDocuments() {
    if (m_docTemplate)
        m_docTemplate->CloseDocument();
}

int CWinApp::GetProfileInt(const char* section, const char* key, int fallback) const {
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, ProfileName().c_str()));
}

bool CWinApp::WriteProfileInt(const char* section, const char* key, int value) const {
    return WritePrivateProfileStringA(section, key, std::to_string(value).c_str(),
                                      ProfileName().c_str());
}

int CWinApp::DoMessageBox(const char* text, UINT type) {
    return ShowMessageBox(text, type);
}

const MessageMap& CWinApp::GetMessageMap() const {
    static const MessageMap map{
        CCmdTarget::GetMessageMap(),
        {
            On<&CWinApp::OnAppExit>(CN_COMMAND, ID_APP_EXIT),
        },
    };
    return map;
}

void CWinApp::OnAppExit() {
    if (const CWnd* main = GetMainWnd())
        SendMessageA(main->Handle(), WM_CLOSE, 0, 0);
}

// Outside Run nobody would take the WM_QUIT, and it would end the next message box at once.
void CWinApp::OnWindowDestroyed(const CWnd& window) const {
    if (m_running && &window == m_mainWindow.get())
        PostQuitMessage(0);
}

void CWinApp::DeleteWindowsAndDocument() {
    CloseAllDocuments();
    if (m_mainWindow)
        m_mainWindow->DestroyWindow();
    m_mainWindow.reset();
    m_docTemplate.reset();
}

CWinApp* AfxGetApp() {
    return currentApp;
}

CWnd* AfxGetMainWnd() {
    return currentApp ? currentApp->GetMainWnd() : nullptr;
}

int AfxMessageBox(const char* text, UINT type) {
    return currentApp ? currentApp->DoMessageBox(text, type) : ShowMessageBox(text, type);
}

int AfxMessageBox(UINT stringId, UINT type) {
    return AfxMessageBox(LoadResourceString(stringId).c_str(), type);
}
