// The lowest of the Preview page's three layers. It holds the list of titles and the parts that
// show one title, and it plays the intro and a title's video and audio.
//
// A subclass calls the builders for the parts it wants, and then AddParts. The detail parts are
// needed; any other may be left out.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "catalog/titles/title.h"
#include "framework/tree/page.h"

class CmfxMCIDevice;
class CMoxAppDoc;
class CMoxButtonInfo;
class CMoxPicturePart;
class CMoxTextPart;
class CMoxTitlesListPart;
class CMoxVideoInfo;
class CMoxVideoPart;

class CMoxCatalogPage : public CMoxPage {
public:
    CMoxCatalogPage(CMoxAppDoc& document, std::string pageName, const CMoxResRef& background);
    ~CMoxCatalogPage() override;

    // Null while no title is shown.
    const CMoxTitle* GetCurrentTitle() const { return m_currentTitle; }
    // Any title but the current one ends whatever is playing. Null shows none.
    void SelectTitle(const CMoxTitle* title);

    // Each of these leaves no title selected.
    void ShowCategory(const std::string& category);
    void FillList(const TitleList& titles);
    void EmptyTitles();
    // Also has the intro play again when the page is next shown.
    virtual void Reset();

    // Sound is suspended from each play until its stop. What cannot be played is stopped at once.
    // Each does nothing on a page that lacks the part or the device.
    void PlayIntroVideo();
    void StopIntroVideo();
    void PlayTitleVideo();
    void StopTitleVideo();
    void PlayTitleAudio();
    void StopTitleAudio();
    void StopAllMedia();

protected:
    // The builders complete the descriptions that they are given. Null leaves a button out.
    void BuildIntroVideo(std::string file, const RECT& rect);
    void BuildTitlesList(CMoxButtonInfo& back, CMoxButtonInfo& forward, CMoxButtonInfo* previous,
                         CMoxButtonInfo* next);
    void BuildDetailParts(CMoxButtonInfo& descBack, CMoxButtonInfo& descForward);
    void BuildTitleVideo(CMoxVideoInfo& video, CMoxButtonInfo& button);
    // Gives the page a device for the titles' audio files.
    void BuildTitleAudio(CMoxButtonInfo& button);
    // Makes the parts the page's children, in an order of its own.
    void AddParts();

    void ClearTitle();
    void ShowPrice(const std::string& price);
    void UpdateMediaButtons(const CMoxTitle* title);
    void UpdateNavButtons();
    void ShowNavButtons(bool show);
    void ShowDescButtons(bool show);

    CMoxAppDoc& GetDocument() const { return m_document; }
    bool IsIntroPending() const { return m_introPending; }
    // Each is null until it has been built.
    CMoxVideoPart* GetIntroVideo() const { return m_introVideo; }
    CMoxTitlesListPart* GetTitlesList() const { return m_titlesList; }
    CMoxPart* GetVideoButton() const { return m_videoButton; }

    const MessageMap& GetMessageMap() const override;
    void OnShown();
    void OnHiding();
    void OnVideoDone(CMoxEventContext& context);
    void OnAudio();
    void OnVideo();
    void OnTitleSelected();

private:
    // Owns a part until AddParts.
    template <typename Part>
    Part* Keep(std::unique_ptr<Part> part);
    CMoxPart* BuildCommandButton(CMoxButtonInfo* info, UINT command);
    CMoxVideoPart* BuildHiddenVideo(CMoxVideoInfo& info);

    void ShowDetails(const CMoxTitle& title);
    bool OpenTitleVideo();
    void OnPreviousTitle();
    void OnNextTitle();

    CMoxAppDoc& m_document;
    std::map<const CMoxPart*, std::unique_ptr<CMoxPart>> m_keptParts;

    CMoxTitlesListPart* m_titlesList = nullptr;
    CMoxTextPart* m_nameText = nullptr;
    CMoxTextPart* m_priceText = nullptr;
    CMoxTextPart* m_estimatedText = nullptr;
    CMoxTextPart* m_descriptionText = nullptr;
    CMoxPart* m_descriptionBack = nullptr;
    CMoxPart* m_descriptionForward = nullptr;
    CMoxPicturePart* m_picture = nullptr;
    CMoxVideoPart* m_titleVideo = nullptr;
    CMoxVideoPart* m_introVideo = nullptr;
    CMoxPart* m_audioButton = nullptr;
    CMoxPart* m_videoButton = nullptr;
    CMoxPart* m_previousButton = nullptr;
    CMoxPart* m_nextButton = nullptr;
    std::unique_ptr<CmfxMCIDevice> m_audioDevice;

    const CMoxTitle* m_currentTitle = nullptr;
    bool m_introPending = true;
};
