// The program's entry routine.
#pragma once

// Runs the game until its window closes. A second copy started meanwhile ends at once.
// Returns the exit status: 0.
int WinMain(int& argc, char** argv);
