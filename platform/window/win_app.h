// The application object: it starts and ends the program, pumps its messages, and owns its main
// window and document. There is one at a time, made by WinMain or by a test.
#pragma once

#include <memory>

#include "platform/window/cmd_target.h"
#include "platform/window/module.h"
#include "platform/window/standard_ids.h"

class CSingleDocTemplate;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // The whole life of the program: InitInstance, Run when that succeeds, and Terminate. Returns
    // the exit code.
    int Main();

    // False ends the program before it pumps a message.
    virtual bool InitInstance() { return true; }

    // Pumps messages until the main window is destroyed or WM_QUIT arrives.
    void Run();

    // Closes the document, deletes it and the main window, and then calls ExitInstance. Whoever
    // calls InitInstance must call this too, whatever came of it, and not from within a handler.
    int Terminate();

    // Runs when no window or document is left. Returns the exit code.
    virtual int ExitInstance() { return 0; }

    // Waits for one message and delivers it. False when it is WM_QUIT.
    bool PumpMessage();

    // Offers the message to its window and that window's parents. True takes it away.
    virtual bool PreTranslateMessage(MSG& message);

    // Null before there is one, and once its window is destroyed.
    CWnd* GetMainWnd() const;
    // The object is kept until Terminate, so a handler that destroys the window can carry on.
    void SetMainWnd(std::unique_ptr<CWnd> window);

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    // Has the template make the document, and its frame as the main window. False when it cannot.
    bool OnFileNew();
    void CloseAllDocuments();

    HINSTANCE GetResourceHandle() const { return m_resources; }
    void SetResourceHandle(HINSTANCE module) { m_resources = module; }

    // Values in the INI file that has the program's name, in the Windows folder.
    int GetProfileInt(const char* section, const char* key, int fallback) const;
    bool WriteProfileInt(const char* section, const char* key, int value) const;

    // Shows every message box of the program.
    virtual int DoMessageBox(const char* text, UINT type);

protected:
    const MessageMap& GetMessageMap() const override;

    void OnAppExit();

private:
    friend class CWnd;

    void OnWindowDestroyed(const CWnd& window) const;
    void DeleteWindowsAndDocument();

    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
    std::unique_ptr<CWnd> m_mainWindow;
    HINSTANCE m_resources = AfxGetInstanceHandle();
    bool m_running = false;
};

// Each is null when there is none.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// A message box with the application's title, modal to the main window. Returns the button's id.
int AfxMessageBox(const char* text, UINT type = MB_OK);
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
