#include "engine/sprites/shared_cel_list.h"

CMoxSharedCelList::~CMoxSharedCelList() {
    ReleaseHandle();
}

void CMoxSharedCelList::Attach(CMoxCelCache& cache, int handle) {
    ReleaseHandle();
    m_cache = &cache;
    m_handle = handle;
    m_target = cache.GetList(handle);
}

CMoxGraphic* CMoxSharedCelList::GetCel(int index) const {
    return m_target ? m_target->GetCel(index) : nullptr;
}

Status CMoxSharedCelList::FlipAll(FlipAxes axes) {
    if (!m_target)
        return StatusOk;
    CMoxCelList* flipped = m_cache->Flip(m_handle, axes);
    if (!flipped)
        return StatusNoMemory;
    m_target = flipped;
    return StatusOk;
}

Status CMoxSharedCelList::PrepareSlice(FlipAxes axes, int ticks, bool& done) {
    done = true;
    if (!m_target || m_switched)
        return StatusOk;

    // Flipping the cels themselves would turn the other users too.
    if (HasAlternate()) {
        const Status status = FlipAll(axes);
        done = m_switched = !Failed(status);
        return status;
    }
    m_cache->StopOffering(m_handle);
    return m_target->PrepareSlice(axes, ticks, done);
}

void CMoxSharedCelList::ResetPrepare() {
    m_switched = false;
    if (m_target)
        m_target->ResetPrepare();
}

void CMoxSharedCelList::ReleaseHandle() {
    if (m_cache)
        std::ignore = m_cache->Release(m_handle);
}
