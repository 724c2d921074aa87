/*
 * Writes files into a folder and keeps a listing of them there, one line each with address and
 * stamp. The constructor reads the last run's listing; every write or keep then claims its address
 * in the new one. Finish compares the two, so it must come after all the writes: what has not been
 * claimed by then is deleted.
 */
#include "pack/Output.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr char kListing[] = ".packed";

std::string Stamp(const std::string& recipe) { return fmt::format("{:x}", std::hash<std::string>{}(recipe)); }

// Refuses ".." anywhere, even in "a/../b", and addresses without a file name, such as "ui/".
bool StaysInside(const fs::path& address) {
  return address.is_relative() && address.has_filename() && std::ranges::find(address, "..") == address.end();
}

}  // namespace

Output::Output(fs::path folder) : folder_(std::move(folder)) {
  std::ifstream listing(folder_ / kListing);
  for (std::string address, stamp; std::getline(listing, address, '\t') && std::getline(listing, stamp);)
    if (StaysInside(address)) before_[address] = stamp;
}

void Output::Write(const std::string& address, const std::string& bytes, Source source) {
  // Claimed before writing, so that a second file for the same address cannot replace the first.
  // The empty stamp never equals a recipe's, so Keep will not match it.
  Claim(address, {}, source);
  Replace(address, bytes);
}

void Output::WriteJson(const std::string& address, const Json& json, Source source) {
  // Compact, and with bytes that are not UTF-8 replaced, where dump would otherwise throw.
  Write(address, json.dump(-1, ' ', false, Json::error_handler_t::replace), source);
}

bool Output::Keep(const std::string& address, const std::string& recipe, Source source) {
  const auto known = before_.find(address);
  // On false nothing is claimed, which leaves the address free for WriteMade.
  if (known == before_.end() || known->second != Stamp(recipe) || !fs::exists(folder_ / address)) return false;
  Claim(address, known->second, source);
  return true;
}

void Output::WriteMade(const std::string& address, const std::string& bytes, const std::string& recipe, Source source) {
  Claim(address, Stamp(recipe), source);
  Replace(address, bytes);
}

void Output::Finish() {
  for (const auto& [address, stamp] : before_)
    if (!now_.contains(address)) fs::remove(folder_ / address);
  std::string listing;
  for (const auto& [address, stamp] : now_) listing += fmt::format("{}\t{}\n", address, stamp);
  Replace(kListing, listing);
}

void Output::Claim(const std::string& address, std::string stamp, Source source) {
  if (!StaysInside(address)) throw Problem(source, "the address \"{}\" leaves the asset folder", address);
  if (!now_.emplace(address, std::move(stamp)).second) throw Problem(source, "the address \"{}\" is taken", address);
}

// Through a rename, so that a game that is running never reads half a file.
void Output::Replace(const std::string& address, const std::string& bytes) const {
  const fs::path path = folder_ / address, unfinished = path.native() + ".new";
  // A file that already has these bytes is not touched.
  if (Engine::ReadFile(path) == bytes) return;
  fs::create_directories(path.parent_path());
  // The flush brings a failed write to light before the rename.
  if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush))
    throw Engine::Error("cannot write {}", path.native());
  fs::rename(unfinished, path);
}

}  // namespace Pack
