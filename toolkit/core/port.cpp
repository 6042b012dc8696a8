#include "toolkit/core/port.h"

#include "toolkit/core/current.h"

namespace {

Current<CMoxPort> CurrentPort;

}  // namespace

void CMoxPort::SetHDC(HDC dc, PortFlags flags) {
    m_dc = dc;
    m_flags = flags;
}

void CMoxPort::Clear() {
    *this = CMoxPort{};
}

Status CreateCurrentPort() {
    CurrentPort.Create();
    return StatusOk;
}

void DeleteCurrentPort() {
    CurrentPort.Delete();
}

CMoxPort* GetCurrentPort() {
    return CurrentPort.Get();
}

HDC GetCurrentPortDC() {
    return CurrentPort.Get() ? CurrentPort.Get()->GetHDC() : nullptr;
}

CMoxPort* SetCurrentPort(CMoxPort* port) {
    return CurrentPort.Exchange(port);
}
