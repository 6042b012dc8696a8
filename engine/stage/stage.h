// The root of the sprite engine, one for each program. It holds the services and defaults that all
// engine objects share, and makes every canvas, image, cel list, sprite and cast member.
#pragma once

#include <array>
#include <memory>

#include "engine/formats/cel_list_record.h"
#include "engine/formats/object_template.h"
#include "engine/sprites/sprite_init.h"
#include "toolkit/cels/graphic.h"
#include "toolkit/graphics/canvas.h"

class CMoxBackdropBase;
class CMoxCastMember;
class CMoxCelCache;
class CMoxCelList;
class CMoxLayerList;
class CMoxModuleFolder;
class CMoxSoundManager;
class CMoxSprite;
struct BackdropRecord;

enum class CanvasFlags { Offscreen = 0, Dib = 1 };

// Options 2 and 4 are kept for the stage's user.
enum class StageOption { ForceSpriteKind = 0, ForceCelKind = 1, UseFixedCelList = 3 };

struct DisplayFormat {
    int bitsPerPixel = 8;
};

struct ImageRecord {
    CelKind kind{};
    int id = 0;
    int module = 0;
};

// As a cel kind: whatever the cel's descriptor says.
constexpr CelKind kKindOfDescriptor{-1};

// What the stage makes must end before it does. It owns only what its own Create operations have
// installed; whatever is given to a setter stays its owner's.
class CMoxStage : public CelStage, Pinned {
public:
    CMoxStage();
    ~CMoxStage() override;

    // These cover all that the setters store, except the options and the transparent index. Until
    // the first save, the saved state is that of a new stage.
    virtual void SaveState() { m_saved = m_settings; }
    virtual void SaveStateAgain() { m_saved = m_settings; }
    virtual void RestoreState() { m_settings = m_saved; }

    // Returns the previous value; 0 for an option that does not exist.
    virtual std::int16_t SetOption(StageOption option, std::int16_t value);

    // Each makes a service and installs it, once: a second call gives StatusUnsupported.
    virtual Status CreateSoundManager(int first, int second);
    virtual Status CreateCelCache();
    virtual Status CreateUnpacker();

    // Deletes the backdrop that the stage made before, so the new one cannot borrow its canvas.
    virtual Status CreateBackdrop(const BackdropRecord& record, CanvasFlags flags);

    // The factories. A failure gives null, also in an out parameter. They read the current resource
    // module, unless they are given a module id.
    virtual Status CreateCanvas(const RECT& rect, CanvasFlags flags,
                                std::unique_ptr<CMoxCanvas>& canvas);
    virtual Status CreateDefaultCanvas(const RECT& rect, std::unique_ptr<CMoxCanvas>& canvas);

    // An actor or a prop, from the template's module.
    virtual std::unique_ptr<CMoxCastMember> CreateObject(const ObjectTemplate& record);

    // Without a mode, the stage's own is used.
    virtual std::unique_ptr<CMoxGraphic> CreateImage(const CelDescriptor& descriptor,
                                                     const DrawMode* mode, int id);
    virtual std::unique_ptr<CMoxGraphic> CreateImageByKind(const ImageRecord& record,
                                                           Point registration,
                                                           const DrawMode* mode);
    virtual std::unique_ptr<CMoxGraphic> LoadCelDescriptor(int id, int module,
                                                           const DrawMode* mode = nullptr);

    // Here a module id below 1 means the program's own module.
    virtual Status CreateImageInModule(const ImageRecord& record, const DrawMode* mode,
                                       std::unique_ptr<CMoxGraphic>& image);

    // Shared when the stage shares cels and has a cache.
    virtual std::unique_ptr<CMoxCelList> CreateCelListById(int id);

    // Without a record, the resource with that id is read.
    virtual Status CreateCelList(int id, const CelListRecord* record,
                                 std::unique_ptr<CMoxCelList>& list);
    virtual Status CreateSharedCelList(int id, const CelListRecord* record,
                                       std::unique_ptr<CMoxCelList>& list);
    virtual Status LoadSharedCelList(int id, std::unique_ptr<CMoxCelList>& list);

    // The sprite borrows the list. The other sprite factories hand it the list that they make.
    virtual Status CreateSprite(SpriteKind kind, CMoxCelList* list, const SpriteInit* init,
                                std::unique_ptr<CMoxSprite>& sprite);
    virtual std::unique_ptr<CMoxSprite> CreateSpriteFromResource(int id);
    virtual Status CreateSpriteFromCelId(SpriteKind kind, int celId, CelKind celKind,
                                         std::unique_ptr<CMoxSprite>& sprite);
    virtual Status CreateSpriteFromCelList(SpriteKind kind, int id, const CelListRecord* record,
                                           std::unique_ptr<CMoxSprite>& sprite);
    virtual Status CreateSpriteFromCel(SpriteKind kind, std::unique_ptr<CMoxGraphic> image,
                                       std::unique_ptr<CMoxSprite>& sprite);
    virtual Status CreateSpriteFromCelEx(SpriteKind kind, std::unique_ptr<CMoxGraphic> image,
                                         std::unique_ptr<CMoxSprite>& sprite, bool loadedFlag);

    // Returns the sprite's id with the backdrop; 0 when it has none.
    virtual int RegisterWithBackdrop(CMoxSprite& sprite);
    virtual void UnregisterFromBackdrop(int id, CMoxSprite& sprite);

    // A sound manager that the stage has made reads its sounds through the folder too.
    virtual void SetModuleFolder(CMoxModuleFolder* folder);
    virtual CMoxModuleFolder* GetModuleFolder() const { return m_settings.moduleFolder; }

    virtual void SetSoundManager(CMoxSoundManager* manager) { m_settings.soundManager = manager; }
    virtual CMoxSoundManager* GetSoundManager() const { return m_settings.soundManager; }
    virtual void SetCelCache(CMoxCelCache* cache) { m_settings.celCache = cache; }
    virtual CMoxCelCache* GetCelCache() const { return m_settings.celCache; }
    virtual void SetUnpacker(CMoxUnpacker* unpacker) { m_settings.unpacker = unpacker; }
    CMoxUnpacker* GetUnpacker() const override { return m_settings.unpacker; }
    virtual void SetPalette(CMoxPalette* palette) { m_settings.palette = palette; }
    CMoxPalette* GetPalette() const override { return m_settings.palette; }
    virtual void SetLayerList(CMoxLayerList* list) { m_settings.layerList = list; }
    virtual CMoxLayerList* GetLayerList() const { return m_settings.layerList; }
    virtual void SetBackdrop(CMoxBackdropBase* backdrop) { m_settings.backdrop = backdrop; }
    virtual CMoxBackdropBase* GetBackdrop() const { return m_settings.backdrop; }
    virtual void SetBackdropSource(CMoxCanvas* source) { m_settings.backdropSource = source; }
    virtual CMoxCanvas* GetBackdropSource() const { return m_settings.backdropSource; }

    virtual void SetBounds(const RECT& bounds) { m_settings.bounds = bounds; }
    virtual const RECT& GetBounds() const { return m_settings.bounds; }
    virtual void SetDisplayFormat(const DisplayFormat& format) {
        m_settings.displayFormat = format;
    }
    int GetBitsPerPixel() const override { return m_settings.displayFormat.bitsPerPixel; }
    virtual void SetDrawMode(const DrawMode& mode) { m_settings.drawMode = mode; }
    virtual DrawMode GetDrawMode() const { return m_settings.drawMode; }
    virtual void SetTransparentIndex(std::uint8_t index) { m_transparentIndex = index; }
    std::uint8_t GetTransparentIndex() const override { return m_transparentIndex; }
    virtual void SetUserValue(int value) { m_settings.userValue = value; }
    virtual int GetUserValue() const { return m_settings.userValue; }

    virtual void SetShareCels(bool share) { m_settings.shareCels = share; }
    virtual void SetDirtyMode(DirtyMode mode) { m_settings.dirtyMode = mode; }

    // Each counts only while its option is set.
    virtual void SetFixedCelList(CMoxCelList* list) { m_settings.fixedCelList = list; }
    virtual void SetForcedCelKind(CelKind kind) { m_settings.forcedCelKind = kind; }
    virtual void SetForcedSpriteKind(SpriteKind kind) { m_settings.forcedSpriteKind = kind; }

private:
    struct Settings {
        CMoxModuleFolder* moduleFolder = nullptr;
        CMoxSoundManager* soundManager = nullptr;
        CMoxCelCache* celCache = nullptr;
        CMoxUnpacker* unpacker = nullptr;
        CMoxPalette* palette = nullptr;
        CMoxLayerList* layerList = nullptr;
        CMoxBackdropBase* backdrop = nullptr;
        CMoxCanvas* backdropSource = nullptr;
        CMoxCelList* fixedCelList = nullptr;
        RECT bounds{};
        DisplayFormat displayFormat;
        DrawMode drawMode;
        SpriteInit spriteDefaults;
        DirtyMode dirtyMode = DirtyMode::Rectangle;
        SpriteKind forcedSpriteKind{};
        CelKind forcedCelKind{};
        bool shareCels = false;
        int userValue = 0;
    };

    bool IsSet(StageOption option) const;
    bool SharesCels() const { return m_settings.shareCels && m_settings.celCache; }
    bool UsesFixedCelList() const { return !SharesCels() && IsSet(StageOption::UseFixedCelList); }
    void ReplaceBackdrop(std::unique_ptr<CMoxBackdropBase> backdrop);

    // Without a list, the sprite borrows the fixed one.
    Status CreateSpriteOn(SpriteKind kind, std::unique_ptr<CMoxCelList> list,
                          const SpriteInit& init, std::unique_ptr<CMoxSprite>& sprite);

    Settings m_settings;
    Settings m_saved;
    std::array<std::int16_t, 5> m_options{};
    std::uint8_t m_transparentIndex = 255;

    std::unique_ptr<CMoxSoundManager> m_ownSoundManager;
    std::unique_ptr<CMoxBackdropBase> m_ownBackdrop;
    std::unique_ptr<CMoxUnpacker> m_ownUnpacker;
    std::unique_ptr<CMoxCelCache> m_ownCelCache;
};
