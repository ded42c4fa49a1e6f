#pragma once

namespace gf {

// A program with windows has no console of its own on Windows; started from a command line, it writes its
// output (and takes Ctrl+C) there, on the console of the program that started it. Streams that the caller
// redirected into a file or a pipe stay where they go. Elsewhere the program has its streams already.
void useParentConsole();

} // namespace gf
