#pragma once
// How the program's large memory blocks (window pictures) are given back when freed.

// Call first thing in main: keeps blocks from 128 KiB up out of the heap, so that the memory of a
// closed window goes back to the system instead of staying with the process.
void ReturnLargeBlocksWhenFreed();
