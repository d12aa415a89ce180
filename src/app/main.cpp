/*
 * Fills in the default folders and a random seed, lets the command line override the folders, then
 * runs the game until the player quits.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/App.h"
#include "engine/storage/DataFolder.h"

int main(int argc, char** argv) {
    using namespace tarnhill;

    Options options;
    options.engine.dataFolder = DataFolder::DefaultPath(options.engine.product.folder);
    options.engine.cacheFolder = DataFolder::CachePath(options.engine.product.folder);
    options.engine.seed = std::random_device{}();
    CLI::App commandLine(options.engine.product.title);
    AddOptions(commandLine, options);
    // This macro returns from main by itself, both for a bad option and for --help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        App(options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
