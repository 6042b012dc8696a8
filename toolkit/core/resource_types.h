// The numbers of the resource types that the toolkit reads.
#pragma once

constexpr int kResCursor = 1;
constexpr int kResBitmap = 2;
constexpr int kResIcon = 3;
constexpr int kResStringTable = 6;

constexpr int kResSound = 200;
constexpr int kResCelDescriptor = 320;
constexpr int kResCompressedDib = 330;
constexpr int kResPackedDib = 340;
constexpr int kResPalette = 398;
constexpr int kResRawPalette = 399;

// Not a type: it asks CMoxResFile::GetResource for the bytes of a bitmap resource.
constexpr int kResBitmapBytes = 1000;
