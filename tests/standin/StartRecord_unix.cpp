#include "StartRecord.h"

namespace standin {

std::vector<std::string> arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

std::filesystem::path ownFolder(const char* argv0) { return std::filesystem::path(argv0).parent_path(); }

std::string startRecord() { return {}; }

} // namespace standin
