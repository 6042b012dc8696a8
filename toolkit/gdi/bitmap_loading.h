// Loads bitmaps from resources and BMP files. Every palette may be null; every failure gives null.
#pragma once

#include <string>

#include "platform/win32/handles.h"

class CMoxUnpacker;

UniqueBitmap LoadBitmapResourceAsDdb(HMODULE module, int id, HPALETTE palette);

// From a compressed resource of the current module.
UniqueBitmap LoadCompressedDibAsDdb(int id, CMoxUnpacker* unpacker, HPALETTE palette);

UniqueBitmap LoadBmpFile(const std::string& path, HPALETTE palette);

// A fixed block with the file's packed DIB.
UniqueGlobal LoadBmpFileAsDib(const std::string& path);
