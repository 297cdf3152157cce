// contentpack: lays bundles out as the content server serves them.
//
//   contentpack --out DIR --build N --patch P NAME=BUNDLE...
//
// e.g. contentpack --out build/served --build 1 --patch 1 design/en=build/resources/asset/design/en.bundle
#include "contentpack/ContentPack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: contentpack --out DIR --build N --patch P NAME=BUNDLE...\n");
    return 2;
}

// Takes a whole decimal number from 0 to 2147483647 and changes value only on success. "12x" stops
// at the x and is refused; an empty argument leaves end at the start and is refused too.
bool Number(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0 || parsed > 2147483647L) return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    contentpack::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails the length test here, holds no '='
        // either, and so ends in the usage message.
        if (arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else if (arg == "--build" && i + 1 < argc) {
            if (!Number(argv[++i], options.build)) return Usage();
        } else if (arg == "--patch" && i + 1 < argc) {
            if (!Number(argv[++i], options.patch)) return Usage();
        } else if (const auto equals = arg.find('='); equals != std::string::npos && equals > 0) {
            // The split is at the first '=', so a=b=c gives the name a and the file b=c.
            options.bundles.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
        } else {
            return Usage();
        }
    }
    // A build left out stays 0 and is accepted; a patch left out also stays 0, which Write
    // refuses.
    if (options.out.empty()) return Usage();
    std::string error;
    if (!contentpack::Write(options, error)) {
        std::fprintf(stderr, "contentpack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
