#include "seams/ParentConsole.h"

#include <cstdint>
#include <cstdio>
#include <io.h>
#include <windows.h>

namespace gf {

namespace {

// Whether the stream was given a file, a pipe or a console when the program started.
bool connected(FILE* stream) {
    const int fd = _fileno(stream);
    if (fd < 0)
        return false;
    const std::intptr_t handle = _get_osfhandle(fd);
    return handle != -1 && handle != -2 && handle != 0;
}

} // namespace

void useParentConsole() {
    const bool in = connected(stdin), out = connected(stdout), err = connected(stderr);
    // Attached even when every stream is redirected: Ctrl+C in that console reaches the program only so.
    // Started from a shortcut or a file manager there is no console to attach to, and nothing to write to.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
    if (!in)
        std::freopen("CONIN$", "r", stdin);
}

} // namespace gf
