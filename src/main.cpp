/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "shell/ui/StartUp.h"

int main(int argc, char **argv) { return RunProgram(argc, argv); }
