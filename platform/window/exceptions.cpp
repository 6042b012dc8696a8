#include "platform/window/exceptions.h"

#include <utility>

#include "platform/window/win_app.h"

namespace {

// Null when there is nothing to tell. The text lives as long as the exception is being handled.
const char* DescribeCurrentException() {
    try {
        throw;
    } catch (const CUserException&) {
        return nullptr;
    } catch (const CMemoryException&) {
        return "Out of memory.";
    } catch (const CException& exception) {
        return exception.what();
    } catch (...) {
        return "An internal error has occurred.";
    }
}

}  // namespace

void ReportCurrentException() noexcept {
    // Timers and painting go on behind a message box, and a fault in them would pile up boxes.
    static bool reporting = false;
    const char* text = DescribeCurrentException();
    if (!text || std::exchange(reporting, true))
        return;
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
    reporting = false;
}
