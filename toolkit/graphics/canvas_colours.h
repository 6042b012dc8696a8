// Changes the colour indices and the colour table of a DIB canvas. Other canvases stay as they are.
#pragma once

#include "platform/win32/win32.h"

class CMoxCanvas;
class CMoxPalette;

void ReplaceIndexInCanvas(CMoxCanvas& canvas, int from, int to);

// The new index is that of the nearest other colour in the canvas's palette.
void ReplaceIndexByColourInCanvas(CMoxCanvas& canvas, int index, COLORREF colour);

// Gives the canvas's pixels the colours of a palette; a null one stands for the canvas's own.
void SyncCanvasColourTable(CMoxCanvas& canvas, const CMoxPalette* palette);
