#include "framework/host/throw_status.h"

#include "platform/window/exceptions.h"

void ThrowStatus(Status status) {
    if (status == StatusNoMemory)
        AfxThrowMemoryException();
    if (status == StatusNoResource)
        AfxThrowResourceException();
    AfxThrowUserException();
}
