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

    const CmfxPath& GetFile() const { return m_file; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetGroupName() const { return m_groupName; }
    const std::string& GetProductId() const { return m_productId; }
    const std::string& GetProductName() const { return m_productName; }
    const std::string& GetDisplayName() const {
        return m_productName.empty() ? m_name : m_productName;
    }
    // Null without one.
    CMoxGraphic* GetThumbnail() const { return m_thumbnail.get(); }

    // In cents.
    std::uint32_t GetPrice() const { return m_price; }
    std::string FormatPrice() const;
    bool ShowsPrice() const { return !IsGroup() || m_price != 0; }

    const std::string& GetCategories() const { return m_categories; }
    // The word may stand anywhere in the categories, even inside another.
    bool HasCategory(std::string_view word) const;
    // A group entry stands for a whole product line.
    bool IsGroup() const { return HasCategory("GROUP"); }

    // The content files as the title file names them, and their full paths.
    const CmfxPath& GetDescription() const { return m_description; }
    const CmfxPath& GetImage() const { return m_image; }
    const CmfxPath& GetSignOn() const { return m_signOn; }
    const CmfxPath& GetAudio() const { return m_audio; }
    const CmfxPath& GetVideo() const { return m_video; }
    std::string GetDescriptionPath() const { return GetContentPath(m_description); }
    std::string GetImagePath() const { return GetContentPath(m_image); }
    std::string GetAudioPath() const { return GetContentPath(m_audio); }
    std::string GetVideoPath() const { return GetContentPath(m_video); }

    // A relative path starts at CONTENT, in the folder of the title files.
    static std::string GetContentPath(const CmfxPath& path);
    static bool ContentFileExists(const CmfxPath& path);

private:
    void LoadTitleFile();
    void ParseTitleLine(std::string_view line);
    void SetPrice(const std::string& value);
    void LoadThumbnail(const std::string& value);

    CmfxPath m_file;
    std::string m_name;
    std::string m_groupName;
    std::string m_productId;
    std::string m_productName;
    std::uint32_t m_price = 0;
    std::unique_ptr<CMoxGraphic> m_thumbnail;
    CmfxPath m_description;
    CmfxPath m_image;
    CmfxPath m_signOn;
    CmfxPath m_audio;
    CmfxPath m_video;
    std::string m_categories;
};

// The titles belong to the document.
using TitleList = std::vector<const CMoxTitle*>;
