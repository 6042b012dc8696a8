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
    virtual void SaveState() { saved_ = settings_; }
    virtual void SaveStateAgain() { saved_ = settings_; }
    virtual void RestoreState() { settings_ = saved_; }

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
    virtual CMoxModuleFolder* GetModuleFolder() const { return settings_.moduleFolder; }

    virtual void SetSoundManager(CMoxSoundManager* manager) { settings_.soundManager = manager; }
    virtual CMoxSoundManager* GetSoundManager() const { return settings_.soundManager; }
    virtual void SetCelCache(CMoxCelCache* cache) { settings_.celCache = cache; }
    virtual CMoxCelCache* GetCelCache() const { return settings_.celCache; }
    virtual void SetUnpacker(CMoxUnpacker* unpacker) { settings_.unpacker = unpacker; }
    CMoxUnpacker* GetUnpacker() const override { return settings_.unpacker; }
    virtual void SetPalette(CMoxPalette* palette) { settings_.palette = palette; }
    CMoxPalette* GetPalette() const override { return settings_.palette; }
    virtual void SetLayerList(CMoxLayerList* list) { settings_.layerList = list; }
    virtual CMoxLayerList* GetLayerList() const { return settings_.layerList; }
    virtual void SetBackdrop(CMoxBackdropBase* backdrop) { settings_.backdrop = backdrop; }
    virtual CMoxBackdropBase* GetBackdrop() const { return settings_.backdrop; }
    virtual void SetBackdropSource(CMoxCanvas* source) { settings_.backdropSource = source; }
    virtual CMoxCanvas* GetBackdropSource() const { return settings_.backdropSource; }

    virtual void SetBounds(const RECT& bounds) { settings_.bounds = bounds; }
    virtual const RECT& GetBounds() const { return settings_.bounds; }
    virtual void SetDisplayFormat(const DisplayFormat& format) { settings_.displayFormat = format; }
    int GetBitsPerPixel() const override { return settings_.displayFormat.bitsPerPixel; }
    virtual void SetDrawMode(const DrawMode& mode) { settings_.drawMode = mode; }
    virtual DrawMode GetDrawMode() const { return settings_.drawMode; }
    virtual void SetTransparentIndex(std::uint8_t index) { transparentIndex_ = index; }
    std::uint8_t GetTransparentIndex() const override { return transparentIndex_; }
    virtual void SetUserValue(int value) { settings_.userValue = value; }
    virtual int GetUserValue() const { return settings_.userValue; }

    virtual void SetShareCels(bool share) { settings_.shareCels = share; }
    virtual void SetDirtyMode(DirtyMode mode) { settings_.dirtyMode = mode; }

    // Each counts only while its option is set.
    virtual void SetFixedCelList(CMoxCelList* list) { settings_.fixedCelList = list; }
    virtual void SetForcedCelKind(CelKind kind) { settings_.forcedCelKind = kind; }
    virtual void SetForcedSpriteKind(SpriteKind kind) { settings_.forcedSpriteKind = kind; }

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
    bool SharesCels() const { return settings_.shareCels && settings_.celCache; }
    bool UsesFixedCelList() const { return !SharesCels() && IsSet(StageOption::UseFixedCelList); }
    void ReplaceBackdrop(std::unique_ptr<CMoxBackdropBase> backdrop);

    // Without a list, the sprite borrows the fixed one.
    Status CreateSpriteOn(SpriteKind kind, std::unique_ptr<CMoxCelList> list,
                          const SpriteInit& init, std::unique_ptr<CMoxSprite>& sprite);

    Settings settings_;
    Settings saved_;
    std::array<std::int16_t, 5> options_{};
    std::uint8_t transparentIndex_ = 255;

    std::unique_ptr<CMoxSoundManager> ownSoundManager_;
    std::unique_ptr<CMoxBackdropBase> ownBackdrop_;
    std::unique_ptr<CMoxUnpacker> ownUnpacker_;
    std::unique_ptr<CMoxCelCache> ownCelCache_;
};
