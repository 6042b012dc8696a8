#include "tray/nb_app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CNbApp app;
    return app.Main();
}
