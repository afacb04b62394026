// The machine a bench ran on, so that its figures can be read on another processor.
//
// Every bench of this folder names the processor model and its memory copy bandwidth in
// the run's context (printed in the header of the console output and stored in the JSON
// output), because the ratios between rows shift from one processor to the next: an
// interpreter that is bound by store latency on one is bound by dispatch on another, and
// a redraw that is twice a memcpy on a fast memory bus may be half of it on a slow one.
#pragma once

#include <cstddef>

// Adds "prozessor", "kopieren_1_thread" and "kopieren_4_threads" to the benchmark context.
// The bandwidths are the best of a few memcpy runs over a buffer far above the last-level
// cache, in GB/s of bytes copied (each byte counted once, not as read plus write). Call it
// from main before the benchmarks run, or from a static initialiser.
void maschine_angeben();

// The best of a few runs, in seconds, of four threads that each fill a quarter of a buffer
// of `bytes` bytes and then read it back: what any full redraw of a bitmap that size costs
// at least, since it must write every pixel and the copy to the screen must read it again.
double fuellen_und_lesen_sekunden(std::size_t bytes);
