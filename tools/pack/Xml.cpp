/*
 * Reads XML into a tree of elements with Expat, and writes such a tree back as text. Expat calls
 * OnStart and OnEnd as it goes; they keep the elements that are still open on a stack, and each
 * one moves into its parent when it ends.
 */
#include "pack/Xml.h"

#include <expat.h>

#include <memory>

namespace Pack {
namespace {

struct Reading {
  XML_Parser parser;
  std::string_view file;
  // Below them all lies a holder for the root.
  std::vector<XmlElement> open{1};

  // Only meaningful during a callback or right after a failure, when the parser stands at the
  // place in question.
  Source Here() const { return {file, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }
};

void OnStart(void* data, const char* name, const char** attributes) {
  auto& reading = *static_cast<Reading*>(data);
  reading.open.push_back({.name = name, .source = reading.Here()});
  // Expat passes names and values in turn, with a null pointer after the last pair.
  for (; *attributes; attributes += 2) reading.open.back().attributes.emplace(attributes[0], attributes[1]);
}

void OnEnd(void* data, const char*) {
  auto& open = static_cast<Reading*>(data)->open;
  // The last open element is the one that ends, and the one before it is its parent. For the root
  // that is the holder, so there are always two.
  open[open.size() - 2].children.push_back(std::move(open.back()));
  open.pop_back();
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    // Written by number, so "<" becomes "&#60;" and a quote can't end the attribute it stands in.
    if (c == '"' || c == '&' || c == '<' || c == '>')
      out += fmt::format("&#{};", static_cast<int>(c));
    else
      out += c;
  }
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto entry = attributes.find(attribute);
  return entry == attributes.end() ? nullptr : &entry->second;
}

const XmlElement* XmlElement::FindById(std::string_view id) const {
  if (const std::string* own = Find("id"); own && *own == id) return this;
  for (const XmlElement& child : children)
    if (const XmlElement* found = child.FindById(id)) return found;
  return nullptr;
}

// Attributes come out sorted by name, as the map holds them, not in the order they were read.
void XmlElement::WriteTo(std::string& out) const {
  out.append("<").append(name);
  for (const auto& [attribute, value] : attributes) {
    out.append(" ").append(attribute).append("=\"");
    AppendEscaped(out, value);
    out += '"';
  }
  out += children.empty() ? "/>" : ">";
  for (const XmlElement& child : children) child.WriteTo(out);
  if (!children.empty()) out.append("</").append(name).append(">");
}

XmlElement ParseXml(std::string_view text, std::string_view file) {
  // The pointer frees the parser on the way out through the throw as well.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  Reading reading{parser.get(), file};
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  // XML_TRUE says that this is the last piece, so an empty text or an element left open is an
  // error.
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK)
    throw Problem(reading.Here(), "{}", XML_ErrorString(XML_GetErrorCode(parser.get())));
  // A document that parsed has exactly one root, so the holder has a child here.
  return std::move(reading.open.front().children.front());
}

}  // namespace Pack
