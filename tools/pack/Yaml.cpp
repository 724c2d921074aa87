/*
 * Builds a tree of Values from the events of yaml-cpp, which tell what the packer needs beyond the
 * plain data: the line of each value and whether it was quoted. Lists and maps wait on a stack
 * while they are open. Every finished value goes through Add, which makes it the root, a key, a
 * member or an item. ParseYaml drives this for a single document and turns parser errors into
 * Problems.
 */
#include "pack/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <sstream>

namespace Pack {
namespace {

class TreeBuilder final : public YAML::EventHandler {
 public:
  // An empty file may bring no value at all, and then this empty map is the result.
  TreeBuilder(std::string_view text, std::string_view file) : root(Value::Map({file})), text_(text), file_(file) {}

  // The lines of yaml-cpp count from 0.
  Source At(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

  Value root;

 private:
  struct Open {
    Value value;
    YAML::anchor_t anchor;
    // Of the member whose value comes next.
    std::optional<Value> key;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // yaml-cpp reports a left-out value and a written null by the same event, so only the text at
    // the mark tells them apart. The position may lie at the very end, where substr needs the
    // limit.
    const auto rest = text_.substr(std::min<size_t>(mark.pos, text_.size()));
    const bool written = rest.starts_with("null") || rest.starts_with('~');
    Add({written ? Value::Kind::Null : Value::Kind::Map, At(mark)}, anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is stored once its value is complete, so an alias within that value does not find
    // it yet.
    if (!anchored_.contains(anchor)) throw Problem(At(mark), "an alias lies inside its own anchor");
    Add(anchored_[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // yaml-cpp gives a plain scalar the tag "?" and a quoted one "!".
    Add(tag == "?" ? Value::Plain(text, At(mark)) : Value::Quoted(text, At(mark)), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({{Value::Kind::List, At(mark)}, anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Value::Map(At(mark)), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void Close() {
    Open closed = std::move(open_.back());
    // Taken off the stack before Add, which looks for the parent at its end.
    open_.pop_back();
    if (const Value* marker = closed.value.Find("<<")) {
      // A copy, because Erase destroys what the marker points to. Own members win: with a base of
      // {a: 1, b: 2}, the map {<<: *base, b: 3} becomes {b: 3, a: 1}. Members refuses a list of
      // several bases.
      const Value shared = *marker;
      closed.value.Erase("<<");
      for (const Value& member : shared.Members())
        if (!closed.value.Find(member.key)) closed.value.items.push_back(member);
    }
    Add(std::move(closed.value), closed.anchor);
  }

  void Add(Value value, YAML::anchor_t anchor) {
    // Stored before the value gets a key, since an alias may use it under another name.
    if (anchor != YAML::NullAnchor) anchored_[anchor] = value;
    if (open_.empty()) {
      root = std::move(value);
      return;
    }
    Open& parent = open_.back();
    // In a map, keys and values arrive in turn, so a value without a waiting key is itself the
    // next key. Text refuses a list or a map in that place.
    if (parent.value.IsMap() && !parent.key) {
      if (parent.value.Find(value.Text())) throw Problem(value.source, "\"{}\" is written twice", value.text);
      parent.key = std::move(value);
      return;
    }
    if (parent.key) {
      value.key = std::move(parent.key->text);
      // A member counts as written where its key is, even if its value starts on a later line or
      // comes from an alias.
      value.source = parent.key->source;
      parent.key.reset();
    }
    parent.value.items.push_back(std::move(value));
  }

  std::string_view text_, file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Value> anchored_;
};

}  // namespace

Value ParseYaml(const std::string& text, std::string_view file) {
  TreeBuilder builder(text, file);
  std::istringstream stream(text);
  try {
    YAML::Parser parser(stream);
    parser.HandleNextDocument(builder);
    // The parser is still true when there is more to read, such as a second document.
    if (parser) throw Problem({file}, "something follows the end of the document");
  } catch (const YAML::Exception& error) {
    const bool mayNeedQuotes =
        error.msg.find("flow") != std::string::npos || error.msg == YAML::ErrorMsg::UNKNOWN_TOKEN;
    throw Problem(builder.At(error.mark), "{}{}", error.msg,
                  mayNeedQuotes ? " (inside braces, a text with ? , : # or brackets needs quotes)" : "");
  }
  return std::move(builder.root);
}

}  // namespace Pack
