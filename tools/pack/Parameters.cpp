/*
 * Replaces mentions of parameters in a copy of a template's body. WithParameters joins the
 * declared defaults with the given values, and Substitute walks the copy with them, keys included.
 * The file itself stays as it was read and can be used again with other values.
 */
#include "pack/Parameters.h"

#include <cctype>

namespace Pack {
namespace {

// "$name" or "${name}". Any other dollar sign, as in a price, is just that.
struct Mention {
  // From the dollar sign to just behind the name or brace: in "a ${x}!" that is 2 to 6.
  size_t start, end;
  std::string name;
};

std::optional<Mention> FindMention(std::string_view text, size_t from) {
  // Gives 0 behind the end, which stops the scan below without further checks.
  const auto at = [text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  for (size_t start = text.find('$', from); start != text.npos; start = text.find('$', start + 1)) {
    const bool braced = at(start + 1) == '{';
    const size_t first = start + 1 + braced;
    size_t end = first;
    while (std::isalnum(at(end)) || at(end) == '_') ++end;
    // A name starts with a letter, so "$5" is passed over, as is "${x" without its closing brace.
    if (std::isalpha(at(first)) && (!braced || at(end) == '}'))
      return Mention{start, end + braced, std::string(text.substr(first, end - first))};
  }
  return std::nullopt;
}

const Value& Lookup(const Value& parameters, const Mention& mention, Source source) {
  const Value* value = parameters.Find(mention.name);
  if (!value) throw Problem(source, "unknown parameter \"{}\"", mention.name);
  return *value;
}

void Interpolate(std::string& text, const Value& parameters, Source source) {
  for (size_t from = 0; const auto mention = FindMention(text, from);) {
    const std::string& piece = Lookup(parameters, *mention, source).Text();
    text.replace(mention->start, mention->end - mention->start, piece);
    // Goes on behind the inserted text, so a dollar sign in a parameter's value is not expanded
    // again.
    from = mention->start + piece.size();
  }
}

void Substitute(Value& value, const Value& parameters, Problems& problems) {
  const bool substituted = problems.Attempt([&] {
    Interpolate(value.key, parameters, value.source);
    // Items have attempts of their own, so an unknown parameter costs only the value that mentions
    // it.
    for (Value& item : value.items) Substitute(item, parameters, problems);
    const auto mention = FindMention(value.text, 0);
    // A text that is one mention and nothing else takes the whole value, which may be a list or
    // map. Within a longer text, only text can be put in.
    if (mention && mention->start == 0 && mention->end == value.text.size())
      value.Merge(Lookup(parameters, *mention, value.source));
    else
      Interpolate(value.text, parameters, value.source);
  });
  if (!substituted) value.Merge({.source = value.source});
}

}  // namespace

Value WithParameters(const Value& file, const Value* with, Problems& problems) {
  Value parameters = Value::Map(file.source);
  if (const Value* declared = file.Find("params")) parameters.items = declared->Members();
  if (with)
    for (const Value& given : with->Members()) {
      if (parameters.Find(given.key))
        parameters.Set(given.key, given);
      else
        problems.Add({given.source, "{} has no parameter \"{}\"", file.source.file, given.key});
    }

  Value body = file;
  // Neither belongs to the node, and Apply would otherwise merge them into its keys.
  body.Erase("params");
  body.Erase("address");
  Substitute(body, parameters, problems);
  return body;
}

}  // namespace Pack
