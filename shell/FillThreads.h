#pragma once
// How many threads the toolkit's painter spreads a large fill over.

// Call first thing in main: Qt's raster painter cuts every fill taller than about 96 rows into
// pieces for the global thread pool, which in a fresh process starts a thread for each core and
// pays a hand-off for each piece. The fills of these small forms take microseconds, less than the
// hand-offs, so the pool is kept to one thread.
void KeepFillsOnOneThread();
