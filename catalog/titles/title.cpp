#include "catalog/titles/title.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "catalog/app/prev_app.h"
#include "engine/stage/stage.h"
#include "framework/support/file_finder.h"
#include "platform/window/exceptions.h"
#include "toolkit/cels/cel.h"
#include "toolkit/gdi/bitmap_loading.h"

namespace {

// A longer line is read in pieces of this length, and each piece counts as a line.
constexpr int kMaxTitleLine = 255;

constexpr std::uint32_t kCentsPerDollar = 100;

std::string_view TrimBoth(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace

CMoxTitle::CMoxTitle(CmfxPath file) : m_file(std::move(file)) {
    LoadTitleFile();
}

CMoxTitle::~CMoxTitle() = default;

void CMoxTitle::LoadTitleFile() {
    const std::string path = m_file.GetFullPath();
    const Unique<std::FILE*, std::fclose> file{std::fopen(path.c_str(), "rt")};
    if (!file)
        return;
    std::array<char, kMaxTitleLine + 1> line{};
    while (std::fgets(line.data(), line.size(), file.get()))
        ParseTitleLine(line.data());
    if (std::ferror(file.get()))
        throw CFileException{path};
}

void CMoxTitle::ParseTitleLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const std::string_view key = TrimBoth(line.substr(0, equals));
    const std::string value{TrimBoth(line.substr(equals + 1))};

    if (key == "NAME")
        m_name = value;
    else if (key == "GROUPNAME")
        m_groupName = value;
    else if (key == "PRODUCTID")
        m_productId = value;
    else if (key == "PRODUCTNAME")
        m_productName = value;
    else if (key == "PRICE")
        SetPrice(value);
    else if (key == "THUMBNAIL")
        LoadThumbnail(value);
    else if (key == "DESCRIPTION")
        m_description = CmfxPath{value};
    else if (key == "IMAGE")
        m_image = CmfxPath{value};
    else if (key == "SIGNON")
        m_signOn = CmfxPath{value};
    else if (key == "AUDIO")
        m_audio = CmfxPath{value};
    else if (key == "VIDEO")
        m_video = CmfxPath{value};
    else if (key == "CATEGORIES")
        m_categories = value;
}

// The number ends at the first character that is no digit, so "19.95" is 19 cents.
void CMoxTitle::SetPrice(const std::string& value) {
    m_price = static_cast<std::uint32_t>(std::atol(value.c_str()));
}

// A picture that cannot be read leaves an earlier one in place.
void CMoxTitle::LoadThumbnail(const std::string& value) {
    const CMoxMedia& media = GetPrevApp().GetMedia();
    if (UniqueBitmap bitmap = LoadBmpFile(GetContentPath(CmfxPath{value}), media.GetHPalette()))
        m_thumbnail = std::make_unique<CMoxCel>(std::move(bitmap), nullptr, media.GetStage());
}

std::string CMoxTitle::FormatPrice() const {
    const std::uint32_t cents = m_price % kCentsPerDollar;
    return '$' + std::to_string(m_price / kCentsPerDollar) + (cents < 10 ? ".0" : ".") +
           std::to_string(cents);
}

bool CMoxTitle::HasCategory(std::string_view word) const {
    return m_categories.find(word) != std::string::npos;
}

std::string CMoxTitle::GetContentPath(const CmfxPath& path) {
    const CmfxPath contentFolder{"CONTENT\\", GetPrevApp().GetPreviewDir()};
    return CmfxPath{path, contentFolder}.GetFullPath();
}

bool CMoxTitle::ContentFileExists(const CmfxPath& path) {
    return !path.GetFullPath().empty() && FileExists(GetContentPath(path));
}
