// The sound manager's MIDI music, and the hidden window through which it repeats.
#include <utility>

#include "toolkit/core/res_file_selector.h"
#include "toolkit/sound/sequencer.h"
#include "toolkit/sound/serve_audio.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr char kNotifyClass[] = "qzv";
constexpr char kNotifyTitle[] = "nfy";
constexpr DWORD kNotifyStyle = ~DWORD{WS_VISIBLE};

}  // namespace

// Asking loads the MIDI drivers, so that waits until there is music to play.
bool CMoxSoundManager::MidiPresent() {
    AwaitProbe();
    return m_probed && CurrentSequencer().HasOutputDevice();
}

bool CMoxSoundManager::OpenMidi(const char* path) {
    if (!MidiPresent())
        return false;
    CloseMidi();
    ServeAudio();

    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "sequencer";
    open.lpstrElementName = path;
    if (!CurrentSequencer().Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, &open))
        return false;
    m_midiDevice = open.wDeviceID;
    return true;
}

bool CMoxSoundManager::PlayMidi(const char* path, int, bool repeat) {
    ServeAudio();
    if (!MidiPresent() || (path && !OpenMidi(path)) || !m_midiDevice)
        return false;
    if (!RestartMidi()) {
        CloseMidi();
        return false;
    }
    m_midiRepeat = repeat;
    return true;
}

void CMoxSoundManager::ToggleMidiPause() {
    ServeAudio();
    if (!MidiPresent())
        return;
    if (m_midiPaused) {
        ContinueMidi();
        return;
    }
    MCI_GENERIC_PARMS pause{};
    CurrentSequencer().Send(m_midiDevice, MCI_PAUSE, 0, &pause);
    m_midiPaused = true;
    m_ignoreNextNotification = true;
}

void CMoxSoundManager::CloseMidi() {
    if (!m_midiDevice)
        return;
    CurrentSequencer().Send(m_midiDevice, MCI_CLOSE, 0, nullptr);
    m_midiRepeat = false;
    m_midiDevice = 0;
}

UniqueWindow CMoxSoundManager::CreateNotifyWindow() {
    if (!m_context)
        return nullptr;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = NotifyWndProc;
    windowClass.hInstance = m_context->GetInstance(kDefaultInstanceId);
    windowClass.lpszClassName = kNotifyClass;
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    return UniqueWindow{CreateWindowExA(0, kNotifyClass, kNotifyTitle, kNotifyStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                        nullptr, windowClass.hInstance, this)};
}

LRESULT CALLBACK CMoxSoundManager::NotifyWndProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == MM_MCINOTIFY && wParam == MCI_NOTIFY_SUCCESSFUL) {
        const LONG_PTR manager = GetWindowLongPtrA(window, GWLP_USERDATA);
        return reinterpret_cast<CMoxSoundManager*>(manager)->OnMidiEnded();
    }
    if (message == WM_CREATE) {
        void* const manager = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(manager));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool CMoxSoundManager::RestartMidi() {
    MCI_SEEK_PARMS seek{};
    if (!CurrentSequencer().Send(m_midiDevice, MCI_SEEK, MCI_SEEK_TO_START, &seek)) {
        CloseMidi();
        return false;
    }
    return ContinueMidi();
}

bool CMoxSoundManager::ContinueMidi() {
    MCI_PLAY_PARMS play{};
    play.dwCallback = reinterpret_cast<DWORD_PTR>(m_notifyWindow.get());
    m_midiPaused = false;
    m_ignoreNextNotification = false;
    return CurrentSequencer().Send(m_midiDevice, MCI_PLAY, MCI_NOTIFY, &play);
}

// False only when the music should have started again and did not.
bool CMoxSoundManager::OnMidiEnded() {
    if (std::exchange(m_ignoreNextNotification, false))
        return true;
    return !m_midiRepeat || RestartMidi();
}
