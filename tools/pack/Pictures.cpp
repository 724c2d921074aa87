/*
 * Turns references to SVG pictures into addresses in the output and writes the flattened pictures
 * there. The constructor packs the content's own pictures, while an icon is packed when Require
 * first meets it. Pack gets its XML from Load, which keeps what it has parsed by address, so two
 * references to one address share the work.
 */
#include "pack/Pictures.h"

#include "pack/SvgFlattener.h"

namespace Pack {
namespace {

constexpr std::string_view kIconPrefix = "icon:";

}  // namespace

Pictures::Pictures(const Content& content, const IconSet& icons, Output& output, Problems& problems)
    : content_(content), icons_(icons), output_(output), problems_(problems) {
  // A picture that throws a Problem is noted and the others go on. It gets no size, so a later
  // Require tries to pack it again.
  for (const ContentFile* file : content.All(Role::Picture))
    problems.Attempt([&] { Pack("/" + file->path, {file->path}); });
}

bool Pictures::IsReference(std::string_view text) { return text.starts_with(kIconPrefix) || text.ends_with(".svg"); }

std::string Pictures::Require(const Value& reference) {
  const std::string address = AddressOf(reference.Text(), reference.source);
  if (!sizes_.contains(address)) Pack(reference.text, reference.source);
  return address;
}

const Engine::Vec2* Pictures::SizeAt(const std::string& address) const {
  const auto size = sizes_.find(address);
  return size == sizes_.end() ? nullptr : &size->second;
}

std::string Pictures::AddressOf(const std::string& reference, Source source) const {
  // "icon:star" becomes "Icons/star.svg".
  if (reference.starts_with(kIconPrefix)) return fmt::format("Icons/{}.svg", reference.substr(kIconPrefix.size()));
  return "Pictures/" + content_.Require(reference, source, Role::Picture).path;
}

// The result stays valid while more pictures are loaded, because a std::map does not move its
// elements. Pack needs this: flattening calls back into Load while `svg` is in use.
const XmlElement& Pictures::Load(const std::string& reference, Source source) {
  const std::string address = AddressOf(reference, source);
  if (const auto known = parsed_.find(address); known != parsed_.end()) return known->second;
  if (reference.starts_with(kIconPrefix))
    return parsed_.emplace(address, icons_.Draw(reference.substr(kIconPrefix.size()), source)).first->second;
  const ContentFile& file = content_.Require(reference, source, Role::Picture);
  return parsed_.emplace(address, ParseXml(file.bytes, file.path)).first->second;
}

void Pictures::Pack(const std::string& reference, Source source) {
  const XmlElement& svg = Load(reference, source);
  std::string text;
  SvgFlattener(std::bind_front(&Pictures::Load, this), problems_).Flatten(svg).WriteTo(text);
  const std::string address = AddressOf(reference, source);
  output_.Write(address, text, source);
  // Set last, so that an address counts as packed only once Write has gone through.
  sizes_[address] = SvgFlattener::SizeOf(svg);
}

}  // namespace Pack
