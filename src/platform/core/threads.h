#pragma once
// Whether the engine may start threads of its own (pictures and texts made ahead, files
// written in the background). Never in a build without threads, such as the browser's, where
// a thread that cannot start makes its waiter wait for ever; never when the environment has
// BRINDLE_THREADS=off, which runs the desktop as the browser does. Without threads each of
// those places does its work on the calling thread, with the same result.
namespace eng {

bool threadsAllowed();
// For tests: switches threads off or on again for the whole program (the build still rules).
void setThreadsAllowed(bool allowed);

}  // namespace eng
