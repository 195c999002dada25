// Prints, as UTF-8, the system's own words for a file that is not there: what
// the launcher must show when quake2.exe is missing. The Windows scenarios
// compare its message with this, not with the words of one Windows or Wine.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<wchar_t*>(&text), 0,
                                        nullptr);
    if (!length)
        return 1;
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, int(length), bytes.data(), size, nullptr, nullptr);
    LocalFree(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}
