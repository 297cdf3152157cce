// skillfxc --source DIR --out RESOURCES: builds the skill effect content.
#include <cstdio>
#include <string>

#include "skillfxc/SkillFxCompiler.h"

// Turns the argument pairs into two folders, runs one build and reports by exit code: 0 built, 1
// build errors, 2 folder not given.
int main(int argc, char** argv)
{
    std::string source;
    std::string out;
    // With argc 4 only i = 1 runs, so a last key without a value is ignored; a repeated key keeps
    // its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--source") {
            source = argv[i + 1];
        } else if (key == "--out") {
            out = argv[i + 1];
        }
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr, "usage: skillfxc --source DIR --out RESOURCES\n");
        return 2;
    }
    const game::tools::SkillFxBuild build = game::tools::BuildSkillFx(source, out);
    for (const std::string& error : build.errors) std::fprintf(stderr, "skillfxc: %s\n", error.c_str());
    // Any error fails the run, even if some effects were counted.
    if (!build.errors.empty()) return 1;
    std::printf("skillfxc: %d effects, %d templates\n", build.effects, build.templates);
    return 0;
}
