// The decoders of what the content server and the cache folder hand the
// client: bundle files (plain and in their container), the bundle version
// index, object templates, atlases, sounds, pictures and the update notice.
// The first byte picks the decoder; the rest is the file.
#include "assets/QxBundleIndex.h"
#include "engine/bundle/BundleReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Atlas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "scenes/UpdateNotice.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One scratch file per process: the bundle reader reads files.
const std::string& ScratchFile()
{
    static const std::string path = "/tmp/fuzz_content_files." + std::to_string(::getpid()) + ".bundle";
    return path;
}

void ReadBundle(const std::vector<std::uint8_t>& bytes, bool check)
{
    if (std::FILE* file = std::fopen(ScratchFile().c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::string error;
    if (check) {
        (void)engine::BundleReader::Check(ScratchFile(), &error);
        return;
    }
    engine::BundleReader reader;
    if (!reader.Open(ScratchFile(), &error, 1u << 20)) return;
    for (const std::string& name : reader.Names()) (void)reader.View(name, &error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (data[0] % 8) {
    case 0: ReadBundle(bytes, false); break;
    case 1: ReadBundle(bytes, true); break;
    case 2: {
        std::string error;
        (void)game::QxBundleIndex::Parse(std::span<const std::uint8_t>(bytes), error);
        break;
    }
    case 3:
        if (auto parsed = engine::ObjectTemplate::Parse(text, "fuzz", engine::ComponentRegistry::Shared())) (void)parsed->Name();
        break;
    case 4: (void)engine::AudioClip::Decode(bytes, "fuzz"); break;
    case 5: (void)engine::Image::DecodePng(bytes); break;
    case 6: {
        engine::Image image(64, 64);
        (void)engine::Atlas::FromJson(text, engine::Texture::FromImage(std::move(image), "fuzz"), "fuzz");
        break;
    }
    case 7: {
        std::string fault;
        (void)game::UpdateNotice::PatchOf(text, 12, &fault);
        break;
    }
    }
    return 0;
}
