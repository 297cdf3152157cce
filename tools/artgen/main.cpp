// artgen: draws the placeholder art named by the art manifest into the resources.
//   artgen --manifest content/art/manifest.json --out build/resources
#include "artgen/ArtGenerator.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Returns 2 for wrong usage, 1 when the manifest cannot be read or the generator fails, and 0 on
// success, so a build script can tell them apart.
int main(int argc, char** argv) {
    std::string manifest, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--manifest") manifest = argv[i + 1];
        else if (key == "--out") out = argv[i + 1];
        else {
            std::fprintf(stderr, "artgen: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    // Catches an option left out as well as one given an empty value; both are required and
    // neither has a default.
    if (manifest.empty() || out.empty()) {
        std::fprintf(stderr, "usage: artgen --manifest FILE --out FOLDER\n");
        return 2;
    }
    // Binary mode hands the bytes to the generator without any line-ending translation.
    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "artgen: cannot read %s\n", manifest.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    artgen::ArtGenerator generator;
    // The generator gets the manifest's text, not its file name, so the name is added to the
    // message here.
    if (!generator.Run(text.str(), out)) {
        std::fprintf(stderr, "artgen: %s: %s\n", manifest.c_str(), generator.Error().c_str());
        return 1;
    }
    std::printf("artgen: %zu files written\n", generator.Written().size());
    return 0;
}
