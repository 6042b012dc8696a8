// Stands in for winmm beside a program, and gives itself away by its answer.
extern "C" __declspec(dllexport) unsigned __stdcall midiOutGetNumDevs() {
    return 4242;
}
