/*
 * Command line of the packer: it either packs the content and prints the problems, or only
 * searches the icons.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "pack/IconSet.h"
#include "pack/Packer.h"

// The try spans the whole function, so an exception from anywhere in it ends as one line on stderr
// and a failing exit code.
int main(int argc, char** argv) try {
  const std::filesystem::path project = QARINDEL_SOURCE_DIR;
  // These defaults hold unless an option below overwrites them.
  Pack::Paths paths{project / "content", project / "node_modules/@iconify-json/fluent-emoji-flat/icons.json",
                    Engine::ProgramFolder() / "assets", project / "tools/pack/phrases.js"};
  std::vector<std::string> words;

  CLI::App app("Packs the content into the assets that the game loads.");
  app.add_option("--content", paths.content, "The folder to read")->check(CLI::ExistingDirectory);
  app.add_option("--assets", paths.assets, "The folder to write");
  app.add_option("--icons", words, "Pack nothing, but list the icons whose names contain these words");
  // Returns from main by itself, for --help as well as for wrong arguments.
  CLI11_PARSE(app, argc, argv);

  if (!words.empty()) {
    const Pack::IconSet icons(paths.icons);
    for (const std::string& word : words) fmt::print("{}: {}\n", word, fmt::join(icons.Search(word), " "));
    return EXIT_SUCCESS;
  }
  // A single problem is enough for a failing exit code, which lets a build step stop.
  const auto problems = Pack::Run(paths);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "pack: {}\n", error.what());
  return EXIT_FAILURE;
}
