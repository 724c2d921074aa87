/*
 * Turns a recipe into layers of timed notes. Parse reads what holds for the whole sound and passes
 * each layer's keys, with the transposition and speed, to ParseLayer, which feeds the melody word
 * by word to AddStep. A layer's length doubles as the cursor at which the next note starts.
 * Pitches and times are final once parsed, with transposition and speed already worked in.
 */
#include "pack/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Pack {
namespace {

constexpr double kDefaultBeat = 0.2;
constexpr double kLongestSound = 120;
constexpr double kLowestPitch = 10, kHighestPitch = 16000;

// An empty text gives no pieces, and a separator at the very end adds no empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Both bounds are allowed values. The fallback is returned without being checked against them.
double NumberIn(const Value& map, std::string_view key, double fallback, double least, double most) {
  const Value* value = map.Find(key);
  if (!value) return fallback;
  if (value->Number() < least || value->Number() > most)
    throw Problem(value->source, "{}: expected {} to {}", key, least, most);
  return value->Number();
}

// "440", "A4", "F#3" or "Bb5".
double PitchOf(std::string_view name, Source source) {
  // A number outside the range is tried as a note name next, and is refused there.
  if (const auto hertz = ParseNumber(name); hertz && *hertz >= kLowestPitch && *hertz <= kHighestPitch) return *hertz;
  // A letter's index is its semitone above C: C is 0, E is 4, F is 5 and A is 9.
  constexpr std::string_view kOctave = "C-D-EF-G-A-B";
  const std::string_view accidental = name.size() == 3 ? name.substr(1, 1) : "";
  const bool wellFormed = name.size() == 2 || accidental == "#" || accidental == "b";
  if (!wellFormed || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8')
    throw Problem(source, "unknown note \"{}\"", name);
  const int step = static_cast<int>(kOctave.find(name[0])) + (accidental == "#") - (accidental == "b");
  // Counts from A4, whose step is 9. For "Bb5" the step is 11 - 1 = 10, so 440 * 2^(1 + 1/12)
  // gives about 932 Hz.
  return 440 * std::exp2(name.back() - '4' + (step - 9) / 12.0);
}

// Adds one word of a melody at the layer's end: "C4", "C4:2", "C4+E4", "C4>G4", "x" or "-".
void AddStep(SoundLayer& layer, const std::string& word, double beat, double transposition, Source source) {
  const size_t colon = word.find(':');
  // A length that is no number becomes 0, and so is refused by the next test.
  const double beats = colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1)).value_or(0);
  if (beats <= 0 || colon == 0) throw Problem(source, "unknown note \"{}\"", word);
  for (const std::string& voice : Split(word.substr(0, colon), '+')) {
    if (voice == "-") continue;
    // The voices of a chord share one start, as the length moves on only after the loop. At a beat
    // of 0.2, "C4+E4:2" adds two notes of 0.4 seconds.
    Note note{layer.length, beats * beat};
    if (voice != "x")
      for (const std::string& name : Split(voice, '>')) note.pitches.push_back(PitchOf(name, source) * transposition);
    if (note.pitches.empty() && !layer.timbre->IsNoise()) throw Problem(source, "only noise plays without a pitch");
    layer.notes.push_back(std::move(note));
  }
  layer.length += beats * beat;
  if (layer.length > kLongestSound) throw Problem(source, "a sound lasts at most {} seconds", kLongestSound);
}

SoundLayer ParseLayer(const Value& keys, double transposition, double speed) {
  keys.AllowOnly({"wave", "notes", "beat", "start", "repeat", "attack", "ring", "vibrato", "vowels", "gain", "fx"});
  SoundLayer layer{.timbre = &Timbre::Named(keys.Require("wave"))};
  // The cursor begins at the start time, so that the first note comes after that silence. Times
  // are divided by the speed: at speed 2, a start of 1 second becomes 0.5.
  layer.length = NumberIn(keys, "start", 0, 0, kLongestSound) / speed;
  layer.attack = NumberIn(keys, "attack", layer.timbre->attack, 0.001, 10) / speed;
  layer.ring = NumberIn(keys, "ring", layer.timbre->ring, 0, 10) / speed;
  layer.vibrato = NumberIn(keys, "vibrato", 0, 0, 12);
  layer.gainDb = NumberIn(keys, "gain", 0, -60, 20);
  if (const Value* fx = keys.Find("fx")) layer.effects = Words(fx->Text());
  if (const Value* vowels = keys.Find("vowels")) {
    layer.vowels = vowels->Text();
    if (layer.vowels.find_first_not_of(kVowels) != std::string::npos)
      throw Problem(vowels->source, "vowels: expected letters of \"{}\"", kVowels);
  }

  const Value& notes = keys.Require("notes");
  const double beat = NumberIn(keys, "beat", kDefaultBeat, 0.002, 30) / speed;
  // The count is rounded to a whole number. A "|" takes no time and adds no note.
  for (auto turns = std::lround(NumberIn(keys, "repeat", 1, 1, 500)); turns > 0; --turns)
    for (const std::string& word : Words(notes.Text()))
      if (word != "|") AddStep(layer, word, beat, transposition, notes.source);
  if (layer.length <= 0) throw Problem(notes.source, "there are no notes");
  return layer;
}

}  // namespace

SoundRecipe SoundRecipe::Parse(const Value& recipe) {
  SoundRecipe sound;
  sound.loop = recipe.Find("loop") && recipe.Find("loop")->Boolean();
  sound.volumeDb = NumberIn(recipe, "volume", 0, -40, 5);
  // In semitones: 12 gives a factor of 2, and -12 one of 0.5.
  const double transposition = std::exp2(NumberIn(recipe, "pitch", 0, -36, 36) / 12);
  const double speed = NumberIn(recipe, "speed", 1, 0.1, 10);

  Value shared = recipe;
  // What remains is shared by the layers. These five keys have to go, because ParseLayer's
  // AllowOnly does not list them.
  for (const char* key : {"loop", "volume", "pitch", "speed", "layers"}) shared.Erase(key);
  if (const Value* layers = recipe.Find("layers"))
    for (const Value& own : layers->Items()) {
      Value keys = shared;
      keys.Merge(own);
      sound.layers.push_back(ParseLayer(keys, transposition, speed));
    }
  // Without layers, the recipe's own keys describe a single one.
  if (sound.layers.empty()) sound.layers.push_back(ParseLayer(shared, transposition, speed));
  return sound;
}

}  // namespace Pack
