/*
 * The message loop's result becomes the exit code; no beforeLoop is passed.
 */
#include "smd/SmdProgram.h"

int main(int argc, char** argv) { return RunSmdProgram(argc, argv); }
