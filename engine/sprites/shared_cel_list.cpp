#include "engine/sprites/shared_cel_list.h"

CMoxSharedCelList::~CMoxSharedCelList() {
    ReleaseHandle();
}

void CMoxSharedCelList::Attach(CMoxCelCache& cache, int handle) {
    ReleaseHandle();
    cache_ = &cache;
    handle_ = handle;
    target_ = cache.GetList(handle);
}

CMoxGraphic* CMoxSharedCelList::GetCel(int index) const {
    return target_ ? target_->GetCel(index) : nullptr;
}

Status CMoxSharedCelList::FlipAll(FlipAxes axes) {
    if (!target_)
        return StatusOk;
    CMoxCelList* flipped = cache_->Flip(handle_, axes);
    if (!flipped)
        return StatusNoMemory;
    target_ = flipped;
    return StatusOk;
}

Status CMoxSharedCelList::PrepareSlice(FlipAxes axes, int ticks, bool& done) {
    done = true;
    if (!target_ || switched_)
        return StatusOk;

    // Flipping the cels themselves would turn the other users too.
    if (HasAlternate()) {
        const Status status = FlipAll(axes);
        done = switched_ = !Failed(status);
        return status;
    }
    cache_->StopOffering(handle_);
    return target_->PrepareSlice(axes, ticks, done);
}

void CMoxSharedCelList::ResetPrepare() {
    switched_ = false;
    if (target_)
        target_->ResetPrepare();
}

void CMoxSharedCelList::ReleaseHandle() {
    if (cache_)
        std::ignore = cache_->Release(handle_);
}
