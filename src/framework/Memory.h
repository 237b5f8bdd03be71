#pragma once

/// Documents of many long spectra are read, processed, drawn and written again and again, and memory that the system
/// hands out afresh costs several times as much to take as memory that the program gave back a moment ago. So the
/// allocator keeps what is freed at the top of its heap up to 64 MiB, and serves requests below 32 MiB from its heap:
/// the thresholds that glibc itself settles on once a block of 32 MiB has been freed. The heap grows in steps of
/// 16 MiB, so that the first large document takes it from the system in a few steps, not in one for each block.
/// Called once, at the start.
void vKeepFreedMemory();
