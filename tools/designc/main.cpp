// designc: turns the design authoring files (UTF-8 CSV, one per table tag and
// language) into table assets: the design bundle of each language and the
// system-string table among the built-in resources.
//
//   designc --source content/design --out build/resources [--language en]... [--version N]
//
// Every language folder is compiled before anything is written, so a bad
// file leaves the previous output as it was.
#include "designc/DesignCompiler.h"

#include "design/DesignLanguage.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: designc --source DIR --out DIR [--language CODE]... [--version N]\n"
                 "  compiles DIR/<language>/*.csv into OUT/asset/design/<language>.bundle and\n"
                 "  OUT/asset/design/<language>/StringDataPacket.asset (all language folders by default)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path source;
    std::filesystem::path out;
    std::vector<std::string> languages;
    unsigned long version = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--source" && (v = value())) {
            source = v;
        } else if (arg == "--out" && (v = value())) {
            out = v;
        } else if (arg == "--language" && (v = value())) {
            languages.emplace_back(v);
        } else if (arg == "--version" && (v = value())) {
            char* end = nullptr;
            version = std::strtoul(v, &end, 10);
            if (*end != '\0' || version > 0xFFFFFFFFul) return Usage();
        } else {
            return Usage();
        }
    }
    if (source.empty() || out.empty()) return Usage();
    if (languages.empty()) {
        std::error_code code;
        for (const auto& entry : std::filesystem::directory_iterator(source, code)) {
            if (entry.is_directory()) languages.push_back(entry.path().filename().string());
        }
        if (code) {
            std::fprintf(stderr, "designc: %s: %s\n", source.string().c_str(), code.message().c_str());
            return 1;
        }
    }

    bool ok = true;
    std::vector<designc::CompiledLanguage> compiled;
    for (const auto& language : languages) {
        if (!game::DesignLanguage::IsKnown(language)) {
            std::fprintf(stderr, "designc: error: '%s' is not a known language code\n", language.c_str());
            ok = false;
            continue;
        }
        std::vector<designc::Diagnostic> diagnostics;
        designc::CompiledLanguage result;
        ok = designc::DesignCompiler::CompileLanguage(source / language, language, result, diagnostics) && ok;
        for (const auto& d : diagnostics)
            std::fprintf(stderr, "designc: %s: %s\n", d.isError ? "error" : "warning", d.text.c_str());
        compiled.push_back(std::move(result));
    }
    if (!ok) {
        std::fprintf(stderr, "designc: nothing written\n");
        return 1;
    }
    for (const auto& language : compiled) {
        std::string error;
        if (!designc::DesignCompiler::Write(language, out, static_cast<std::uint32_t>(version), &error)) {
            std::fprintf(stderr, "designc: error: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
