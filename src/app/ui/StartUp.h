#pragma once
// The program's entry: builds the context, runs start-up, shows the main window.
int RunProgram(int argc, char **argv);
