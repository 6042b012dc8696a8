// A drawing surface with a rectangle that places it in canvas coordinates. This base class has no
// pixels and answers every request to draw by doing nothing.
//
// Copies go through the current port: to copy A into B, open a DrawingScope on B and call A's
// CopyToCurrentPort.
#pragma once

#include "platform/formats/byte_reader.h"
#include "platform/win32/gdi_types.h"
#include "platform/win32/pinned.h"
#include "toolkit/core/port.h"
#include "toolkit/core/status.h"

class CMoxPalette;

class CMoxCanvas : Pinned {
public:
    virtual ~CMoxCanvas() = default;

    virtual RECT GetRect() const { return m_rect; }
    virtual int GetDepth() const { return m_depth; }

    // The raster operation of the copies.
    virtual DWORD GetTransferMode() const { return m_transferMode; }
    virtual DWORD SetTransferMode(DWORD mode) { return m_transferMode = mode; }

    // Keeps the size, and returns how far the canvas moved to the right.
    virtual int MoveTo(int h, int v);

    // A canvas with pixels takes only the position.
    virtual void MoveToRect(const RECT& rect) { m_rect = rect; }

    // Black text on a white background, so that monochrome bitmaps copy as they are.
    virtual void ResetColours() {}

    // These subtract the canvas's position themselves, as the viewport does while the canvas is
    // drawing. So a canvas that lies away from (0, 0) is filled and copied outside its own drawing.
    // A null rectangle fills the whole canvas; rectangles of different sizes stretch.
    virtual void FillPortRect(const RECT* /*rect*/, DWORD /*rasterOperation*/) {}
    virtual void CopyToCurrentPort(const RECT& /*source*/, const RECT& /*destination*/) {}
    virtual void CopyToCurrentPortEx(const RECT& /*source*/, const RECT& /*destination*/) {}
    virtual void CopyFromCurrentPort(const RECT& /*source*/, const RECT& /*destination*/) {}
    virtual Status DrawBitmap(HBITMAP /*bitmap*/, int /*h*/, int /*v*/) { return StatusOk; }

    // Draws a part of a packed DIB at its own size. A key from 0 to 255 is transparent.
    virtual Status DrawDibResource(ByteView /*resource*/, int /*h*/, int /*v*/,
                                   const RECT& /*source*/, int /*key*/) {
        return StatusOk;
    }

    // Between these the canvas's port is current, its palette is selected, and GDI takes canvas
    // coordinates. They come in pairs, which may nest.
    virtual CMoxPort* BeginDrawing() { return nullptr; }
    virtual void EndDrawing() {}

    virtual bool GetDrawingFlag() const { return m_drawing; }

    // Returns the previous value.
    virtual bool SetDrawingFlag(bool drawing);

    virtual CMoxPort* GetPort() const { return nullptr; }
    virtual CMoxPalette* GetPalette() const { return nullptr; }

protected:
    RECT m_rect{};
    int m_depth = 0;

private:
    DWORD m_transferMode = SRCCOPY;
    bool m_drawing = false;
};

// Keeps a canvas drawing. Without a canvas, drawing goes to the port that is current already.
class DrawingScope : Pinned {
public:
    explicit DrawingScope(CMoxCanvas* canvas);
    explicit DrawingScope(CMoxCanvas& canvas) : DrawingScope(&canvas) {}
    ~DrawingScope();

    // Null when there is nothing to draw on.
    CMoxPort* Port() const { return m_port; }
    HDC DC() const;

private:
    CMoxCanvas* m_canvas;
    CMoxPort* m_port;
};
