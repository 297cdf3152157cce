/*
 * Collects readable fault lines about the resources on disk, and settles which game language the
 * client starts in. Faults goes from the folder to the design bundle to the templates; it returns
 * early only when the folder itself is unusable, so one call can report a bad bundle and bad
 * templates together.
 */
#include "client/StartupCheck.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/DesignLanguage.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/TemplateLibrary.h"

#include <filesystem>

namespace game {

std::vector<std::string> StartupCheck::Faults(const engine::ResourceStore& store, engine::TemplateLibrary& templates,
                                              std::string_view language)
{
    std::vector<std::string> faults;
    const std::filesystem::path& root = store.Root();
    std::error_code code;
    // The error_code overloads report failure through their result instead of throwing, so an
    // unreadable path ends as a fault line.
    if (!std::filesystem::is_directory(root, code)) {
        faults.push_back("the resources folder " + root.string() + " does not exist");
        return faults;
    }
    // An iterator equals the end iterator both for an empty folder and for one that could not be
    // opened; in the second case the code adds the system's reason.
    if (std::filesystem::directory_iterator(root, code) == std::filesystem::directory_iterator()) {
        faults.push_back("the resources folder " + root.string() + " is empty" +
                         (code ? " (" + code.message() + ")" : std::string()));
        return faults;
    }

    // Every table's checksum now, rather than a battle that finds its table
    // damaged later.
    const std::filesystem::path bundle = root / "asset" / "design" / (DesignLanguage::Checked(language) + ".bundle");
    engine::BundleReader reader;
    std::string error;
    if (!reader.Open(bundle, &error)) {
        faults.push_back("the design bundle cannot be read: " + error);
    } else {
        for (const std::string& name : reader.Names()) {
            if (!reader.View(name, &error)) {
                faults.push_back("the design bundle " + bundle.string() + " is damaged: " + error);
                // One damaged table condemns the bundle, so the first is enough to report.
                break;
            }
        }
    }

    for (const char* name : {SplashTemplate, PreloginTemplate}) {
        if (!templates.Exists(name))
            faults.push_back("the template " + std::string(name) + " is missing");
        else if (!templates.Load(name))
            faults.push_back("the template " + std::string(name) + " cannot be read (the log says why)");
    }
    return faults;
}

std::string StartupCheck::GameLanguage()
{
    const std::string stored = ClientPrefs::GameLanguage();
    // Only a known language is returned as stored; anything else is replaced in the preferences
    // too, so the error is logged once and not at each start.
    if (DesignLanguage::IsKnown(stored)) return stored;
    const std::string fallback(DesignLanguage::DEFAULT);
    Log::Error("client: the stored game language \"{0}\" has no design data; the client starts in \"{1}\"", stored,
               fallback);
    ClientPrefs::SetGameLanguage(fallback);
    return fallback;
}

} // namespace game
