#include "catalog/app/prev_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CNbPrevApp theApp;
    return theApp.Main();
}
