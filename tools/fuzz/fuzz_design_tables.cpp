// Table assets come from downloaded design bundles: every table class must
// refuse damaged bytes with a reason, never read past them or crash.
#include "design/GameData.h"
#include "design/GameDataInternal.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const auto* registry :
         {static_cast<const game::DesignDataManager*>(&game::GameData::Instance()), static_cast<const game::DesignDataManager*>(&game::GameDataInternal::Instance())}) {
        for (const auto& define : registry->DesignTables()) {
            std::string error;
            auto table = define.decode(bytes, &error);
            if (table) table->Init();
        }
    }
    return 0;
}
