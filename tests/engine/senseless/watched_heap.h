// This suite's own operator new and delete. They count the blocks in use, and overwrite each one
// that is freed, so that a use after its end crashes.
#pragma once

int LiveHeapBlocks();
