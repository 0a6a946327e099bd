// vellumrun-host: loads the plug-ins like the game does and plays the mods'
// scripts headless, printing the host log with severities.
#include "runner/PluginLibrary.h"
#include "runner/RunnerOptions.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

namespace
{

constexpr int EXIT_BAD_INPUT = 2;

bool parseSeverity(const std::string& name, std::uint8_t& severity)
{
    for (std::uint8_t candidate = qsf::LOG_TRACE; candidate < qsf::LOG_NONE; ++candidate)
    {
        if (name == qsf::getLogSeverityName(candidate))
        {
            severity = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace host::runner;

    std::string error;
    const auto options = parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::cerr << "vellumrun-host: " << error << "\n\n";
        printUsage(std::cerr);
        return EXIT_BAD_INPUT;
    }
    if (options->help)
    {
        printUsage(std::cout);
        return 0;
    }
    std::uint8_t minimumSeverity = qsf::LOG_TRACE;
    if (!parseSeverity(options->minimumSeverity, minimumSeverity))
    {
        std::cerr << "vellumrun-host: unknown log level " << options->minimumSeverity << '\n';
        return EXIT_BAD_INPUT;
    }
    if (!options->modsFolder.empty() && !std::filesystem::is_directory(options->modsFolder))
    {
        std::cerr << "vellumrun-host: mods folder " << options->modsFolder << " does not exist\n";
        return EXIT_BAD_INPUT;
    }

    qsf::Qsf host;
    host.getLogSystem()->setMinimumSeverity(minimumSeverity);
    host.getLogSystem()->setEcho(&std::cout);

    // The game loads the image-library installer first, when it is there.
    const std::filesystem::path pluginFolder(options->pluginFolder);
    std::vector<std::unique_ptr<PluginLibrary>> libraries;
    const std::filesystem::path brasslift = pluginFolder / "libbrasslift.so";
    if (std::filesystem::exists(brasslift))
    {
        auto library = PluginLibrary::load(brasslift.string(), "CreatePluginInstance_brasslift", error);
        if (library == nullptr)
        {
            std::cerr << "vellumrun-host: " << error << '\n';
            return EXIT_BAD_INPUT;
        }
        libraries.push_back(std::move(library));
    }
    auto vellumrun = PluginLibrary::load((pluginFolder / "libvellumrun.so").string(),
                                         "CreatePluginInstance_vellumrun", error);
    if (vellumrun == nullptr)
    {
        std::cerr << "vellumrun-host: " << error << '\n';
        return EXIT_BAD_INPUT;
    }
    libraries.push_back(std::move(vellumrun));

    for (auto& library : libraries)
    {
        if (!library->getPlugin().install())
        {
            std::cerr << "vellumrun-host: plug-in " << library->getPlugin().getName()
                      << " failed to install\n";
        }
    }
    for (auto& library : libraries)
    {
        library->getPlugin().startup();
    }

    // Every frame ticks the game's jobs in a fixed order with the same frame time.
    const qsf::Time frameTime = qsf::Time::fromSeconds(1.0 / options->framesPerSecond);
    const auto frames = static_cast<long long>(std::llround(options->seconds * options->framesPerSecond));
    for (long long frame = 0; frame < frames; ++frame)
    {
        for (const std::uint32_t jobId : {em5::Jobs::REALTIME_GUI_DEBUG, em5::Jobs::SIMULATION_LOGIC,
                                          em5::Jobs::ANIMATION_VEHICLE, em5::Jobs::SIMULATION_FIRE})
        {
            host.getJobManager().tick(jobId, frameTime);
        }
    }

    for (auto library = libraries.rbegin(); library != libraries.rend(); ++library)
    {
        (*library)->getPlugin().shutdown();
        (*library)->getPlugin().uninstall();
    }
    while (!libraries.empty())
    {
        libraries.pop_back();
    }
    return 0;
}
