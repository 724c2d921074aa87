#include "pack/Phrases.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "pack/Program.h"

namespace Pack {

std::map<std::string, std::string, std::less<>> MarkJapanesePhrases(const std::vector<std::string>& texts,
                                                                    const std::filesystem::path& script) {
  std::map<std::string, std::string, std::less<>> marked;
  if (texts.empty()) return marked;
  nlohmann::json answer;
  try {
    answer = nlohmann::json::parse(RunProgram({"node", script.native()}, nlohmann::json(texts).dump()));
  } catch (const std::exception& error) {
    throw Engine::Error("cannot mark the phrases of the Japanese texts ({}); ./play and ./test install what it needs",
                        error.what());
  }
  if (!answer.is_array() || answer.size() != texts.size())
    throw Engine::Error("the phrase marker {} answered with something else than the texts", script.native());
  for (size_t i = 0; i < texts.size(); ++i) marked.emplace(texts[i], answer[i].get<std::string>());
  return marked;
}

}  // namespace Pack
