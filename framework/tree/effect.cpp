#include "framework/tree/effect.h"

#include "framework/host/view.h"
#include "framework/host/window.h"

void RunEffect(CMoxEffect& effect, CMoxCanvas& target, CMoxCanvas& picture, const RECT& rect) {
    effect.Begin(picture, rect);
    while (CMoxEffectStep* step = effect.GetCurrentStep()) {
        if (step->Advance(target))
            break;
        if (CMoxView* view = GetActiveMoxView()) {
            view->GetPageWindow().InvalidateLayers(nullptr, Layers::Foreground);
            view->GetPageWindow().UpdateNow();
        }
    }
    effect.End();
}
