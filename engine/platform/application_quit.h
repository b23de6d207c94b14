#pragma once
// The application's request to end itself. Anything may ask; the program's window loop reads the flag
// once per frame and ends the run cleanly (worlds torn down, settings already saved by their owners).
// Process-wide and thread-safe, because quitting ends the whole process, not one world.

namespace engine {

/// Asks the running program to end after the current frame.
void RequestApplicationQuit();
/// True once a quit was asked for and not cleared since.
bool ApplicationQuitRequested();
/// Forgets the request: for a loop that starts again, and for tests.
void ClearApplicationQuitRequest();

}  // namespace engine
