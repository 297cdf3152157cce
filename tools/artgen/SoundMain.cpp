// soundgen: synthesises the placeholder sounds named by the sound manifest into the resources.
//   soundgen --manifest content/sound/manifest.json --out build/resources
#include "artgen/SoundGenerator.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Exit codes: 0 when all files are written, 1 when the manifest cannot be read or Run fails, 2 for
// wrong usage.
int main(int argc, char** argv) {
    std::string manifest, out;
    // Arguments are taken in pairs of option and value; an option given twice keeps its last
    // value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--manifest") manifest = argv[i + 1];
        else if (key == "--out") out = argv[i + 1];
        else {
            std::fprintf(stderr, "soundgen: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (manifest.empty() || out.empty()) {
        std::fprintf(stderr, "usage: soundgen --manifest FILE --out FOLDER\n");
        return 2;
    }
    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", manifest.c_str());
        return 1;
    }
    std::stringstream text;
    // An empty manifest file leaves the text empty, which Run then reports as damaged because it
    // is not valid JSON.
    text << in.rdbuf();
    artgen::SoundGenerator generator;
    if (!generator.Run(text.str(), out)) {
        // Error() holds the reason only; the manifest's name is put in front here.
        std::fprintf(stderr, "soundgen: %s: %s\n", manifest.c_str(), generator.Error().c_str());
        return 1;
    }
    std::printf("soundgen: %zu files written\n", generator.Written().size());
    return 0;
}
