// One entry of the catalog, read from a text file of KEY=VALUE lines. sample/TITLES/README.TXT
// explains the keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/support/path.h"
#include "platform/win32/pinned.h"

class CMoxGraphic;

class CMoxTitle : Pinned {
public:
    // A file that cannot be opened leaves every field empty. An error while reading one throws.
    explicit CMoxTitle(CmfxPath file);
    ~CMoxTitle();

    const CmfxPath& GetFile() const { return file_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetGroupName() const { return groupName_; }
    const std::string& GetProductId() const { return productId_; }
    const std::string& GetProductName() const { return productName_; }
    const std::string& GetDisplayName() const {
        return productName_.empty() ? name_ : productName_;
    }
    // Null without one.
    CMoxGraphic* GetThumbnail() const { return thumbnail_.get(); }

    // In cents.
    std::uint32_t GetPrice() const { return price_; }
    std::string FormatPrice() const;
    bool ShowsPrice() const { return !IsGroup() || price_ != 0; }

    const std::string& GetCategories() const { return categories_; }
    // The word may stand anywhere in the categories, even inside another.
    bool HasCategory(std::string_view word) const;
    // A group entry stands for a whole product line.
    bool IsGroup() const { return HasCategory("GROUP"); }

    // The content files as the title file names them, and their full paths.
    const CmfxPath& GetDescription() const { return description_; }
    const CmfxPath& GetImage() const { return image_; }
    const CmfxPath& GetSignOn() const { return signOn_; }
    const CmfxPath& GetAudio() const { return audio_; }
    const CmfxPath& GetVideo() const { return video_; }
    std::string GetDescriptionPath() const { return GetContentPath(description_); }
    std::string GetImagePath() const { return GetContentPath(image_); }
    std::string GetAudioPath() const { return GetContentPath(audio_); }
    std::string GetVideoPath() const { return GetContentPath(video_); }

    // A relative path starts at CONTENT, in the folder of the title files.
    static std::string GetContentPath(const CmfxPath& path);
    static bool ContentFileExists(const CmfxPath& path);

private:
    void LoadTitleFile();
    void ParseTitleLine(std::string_view line);
    void SetPrice(const std::string& value);
    void LoadThumbnail(const std::string& value);

    CmfxPath file_;
    std::string name_;
    std::string groupName_;
    std::string productId_;
    std::string productName_;
    std::uint32_t price_ = 0;
    std::unique_ptr<CMoxGraphic> thumbnail_;
    CmfxPath description_;
    CmfxPath image_;
    CmfxPath signOn_;
    CmfxPath audio_;
    CmfxPath video_;
    std::string categories_;
};

// The titles belong to the document.
using TitleList = std::vector<const CMoxTitle*>;
