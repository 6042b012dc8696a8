// A canvas that draws through GDI, on a window's client area or on any device context.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/graphics/canvas.h"

class CMoxWindowCanvas : public CMoxCanvas {
public:
    // Borrows the window's device context only while it draws. The palette may be null.
    CMoxWindowCanvas(HWND window, CMoxPalette* palette);

    // The device context stays its owner's, and must outlive the canvas.
    CMoxWindowCanvas(HDC dc, CMoxPalette* palette);

    ~CMoxWindowCanvas() override;

    void MoveToRect(const RECT& rect) override { MoveTo(rect.left, rect.top); }
    void ResetColours() override;
    void FillPortRect(const RECT* rect, DWORD rasterOperation) override;
    void CopyToCurrentPort(const RECT& source, const RECT& destination) override;
    void CopyToCurrentPortEx(const RECT& source, const RECT& destination) override;
    void CopyFromCurrentPort(const RECT& source, const RECT& destination) override;
    Status DrawBitmap(HBITMAP bitmap, int h, int v) override;
    Status DrawDibResource(ByteView resource, int h, int v, const RECT& source, int key) override;
    CMoxPort* BeginDrawing() override;
    void EndDrawing() override;

    CMoxPort* GetPort() const override { return m_port.get(); }
    CMoxPalette* GetPalette() const override { return m_palette; }
    virtual void SetPalette(CMoxPalette* palette) { m_palette = palette; }

protected:
    // Without a port, until a subclass has made its pixels.
    CMoxWindowCanvas() = default;

    RECT ToDevice(const RECT& rect) const { return Moved(rect, -m_rect.left, -m_rect.top); }

    std::unique_ptr<CMoxPort> m_port;

private:
    class BorrowedDC;

    bool RealizesPalette() const;
    void PrepareDC();
    void FinishDC();

    HWND m_window = nullptr;
    CMoxPalette* m_palette = nullptr;
    HPALETTE m_savedPalette = nullptr;
    std::vector<CMoxPort*> m_savedPorts;
};
