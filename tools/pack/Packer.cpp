/*
 * Runs the packing steps in order over one shared list of problems and returns its lines.
 */
#include "pack/Packer.h"

#include <future>

#include "pack/Sounds.h"
#include "pack/Tables.h"
#include "pack/Templates.h"

namespace Pack {

std::vector<std::string> Run(const Paths& paths) {
  Problems problems;
  // Loaded on a thread of its own while the content is read.
  auto loadingIcons = std::async(std::launch::async, [&] { return IconSet(paths.icons); });
  const Content content(paths.content, problems);
  const IconSet icons = loadingIcons.get();

  Output output(paths.assets);
  Pictures pictures(content, icons, output, problems);
  Texts texts(content, paths.phrases, problems);
  PackTables(content, pictures, texts, output, problems);
  Templates templates(content, pictures, texts, output, problems);
  // After the tables and the templates, as both are given `texts`.
  texts.Write(output);
  PackSounds(content, output, problems);
  output.Finish();

  templates.Check();
  return problems.Lines();
}

}  // namespace Pack
