// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Prints the application manifest of the program given, as Windows reads it
// when it starts the program: its RT_MANIFEST resource number 1, byte for
// byte. Ends with 1 if it has none.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2)
        return 2;
    const HMODULE module = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return 2;
    // Number 1 of RT_MANIFEST (24).
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return 1;
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes, 1, SizeofResource(module, found), stdout);
    FreeLibrary(module);
    return 0;
}
