/*
 * Sends the texts of all languages to a Node script in one JSON object and pairs its answer with
 * them by position. Any failure to run it or to parse its answer becomes one Engine::Error.
 */
#include "pack/Phrases.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "pack/Program.h"

namespace Pack {

std::map<std::string, MarkedTexts, std::less<>> MarkPhrases(
    const std::map<std::string, std::vector<std::string>>& texts, const std::filesystem::path& script) {
  std::map<std::string, MarkedTexts, std::less<>> marked;
  nlohmann::json asked = nlohmann::json::object();
  for (const auto& [language, written] : texts)
    if (!written.empty()) asked[language] = written;
  // Without texts the script is not started, so Node is not needed then.
  if (asked.empty()) return marked;
  nlohmann::json answer;
  try {
    answer = nlohmann::json::parse(RunProgram({"node", script.native()}, asked.dump()));
  } catch (const std::exception& error) {
    throw Engine::Error("cannot mark where phrases end ({}); ./play and ./test install what it needs", error.what());
  }
  for (const auto& [language, written] : asked.items()) {
    // The lengths must agree, because the loop below matches texts by index alone.
    const auto phrased = answer.find(language);
    if (phrased == answer.end() || !phrased->is_array() || phrased->size() != written.size())
      throw Engine::Error("the phrase marker {} answered with something else than the texts", script.native());
    for (size_t i = 0; i < written.size(); ++i)
      marked[language].emplace(written[i].get<std::string>(), (*phrased)[i].get<std::string>());
  }
  return marked;
}

}  // namespace Pack
