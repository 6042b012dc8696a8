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
    const CMoxTitle* GetCurrentTitle() const { return currentTitle_; }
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

    CMoxAppDoc& GetDocument() const { return document_; }
    bool IsIntroPending() const { return introPending_; }
    // Each is null until it has been built.
    CMoxVideoPart* GetIntroVideo() const { return introVideo_; }
    CMoxTitlesListPart* GetTitlesList() const { return titlesList_; }
    CMoxPart* GetVideoButton() const { return videoButton_; }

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

    CMoxAppDoc& document_;
    std::map<const CMoxPart*, std::unique_ptr<CMoxPart>> keptParts_;

    CMoxTitlesListPart* titlesList_ = nullptr;
    CMoxTextPart* nameText_ = nullptr;
    CMoxTextPart* priceText_ = nullptr;
    CMoxTextPart* estimatedText_ = nullptr;
    CMoxTextPart* descriptionText_ = nullptr;
    CMoxPart* descriptionBack_ = nullptr;
    CMoxPart* descriptionForward_ = nullptr;
    CMoxPicturePart* picture_ = nullptr;
    CMoxVideoPart* titleVideo_ = nullptr;
    CMoxVideoPart* introVideo_ = nullptr;
    CMoxPart* audioButton_ = nullptr;
    CMoxPart* videoButton_ = nullptr;
    CMoxPart* previousButton_ = nullptr;
    CMoxPart* nextButton_ = nullptr;
    std::unique_ptr<CmfxMCIDevice> audioDevice_;

    const CMoxTitle* currentTitle_ = nullptr;
    bool introPending_ = true;
};
