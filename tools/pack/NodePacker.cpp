/*
 * Turns a tree of expanded nodes into nested maps of properties, components and children. For each
 * node, Pack first collects the components, then the placement, and then works out a size, which
 * depends on both. Shorthands and components written out by name end up in the same entries, since
 * both go through ComponentOf. Problems are caught per step, so a node with a mistake is still
 * packed with the rest of its keys.
 */
#include "pack/NodePacker.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Component.h"

namespace Pack {
namespace {

// PackPlacement copies these onto the node under the same name.
constexpr std::string_view kNodeProperties[] = {"active", "tag",       "layer",     "opacity", "at",   "size",
                                                "pivot",  "anchorMin", "anchorMax", "scale",   "angle"};
// Each of these has its own handling below. A key in neither list is taken for a component, so a
// new shorthand that is missing here would also reach AddNamedComponent.
constexpr std::string_view kShorthands[] = {"flip", "anchor", "stretch",  "image",  "color",   "radius", "shadow",
                                            "hits", "text",   "fontSize", "button", "trigger", "idle"};

bool IsOn(const Value& keys, std::string_view key) { return keys.Find(key) && keys.Find(key)->Boolean(); }

// Finds the component or adds an empty one, so that several shorthands can fill the same one:
// `image` and `radius` share one Image.
Value& ComponentOf(Value& components, const std::string& name, Source source) {
  Value* component = components.Find(name);
  return component ? *component : components.Set(name, Value::Map(source));
}

void AddGraphics(const Value& keys, Value& components) {
  // Does nothing if the key is absent; otherwise it also creates the component if need be.
  const auto forward = [&](const char* key, const char* component, const char* field) {
    if (const Value* value = keys.Find(key)) ComponentOf(components, component, value->source).Set(field, *value);
  };
  const Value* text = keys.Find("text");
  const bool isLabel = text || keys.Find("Label");
  // What `color` and `hits` apply to. A label goes first: on a node with both `text` and `image`,
  // `color` tints the text.
  const char* graphic = isLabel ? "Label" : keys.Find("RawImage") ? "RawImage" : "Image";

  forward("image", "Image", "sprite");
  forward("radius", "Image", "radius");
  forward("shadow", "Image", "groundShadow");
  if (text) ComponentOf(components, "Label", text->source).Set("text", Value::Quoted(text->Text(), text->source));
  forward("fontSize", "Label", "fontSize");
  // Makes the graphic if there is none, so a node with just a `color` gets an Image, a plain box.
  forward("color", graphic, "color");
  // On its own it makes no box: a part whose picture is left to a parameter may have none.
  if (components.Find(graphic) || keys.Find(graphic)) forward("hits", graphic, "catchesHits");
  // Has no fields; it is added only where the text is a reference to one of the texts.
  if (text && References::IsText(*text)) ComponentOf(components, "LabelLocalize", text->source);
}

void AddButton(const Value& button, Value& components) {
  if (button.text == "false") return;
  Value& component = ComponentOf(components, "AButton", button.source);
  // "true" gives a button without an action; anything else becomes its onClick.
  if (button.text != "true") component.Set("onClick", button);
}

void AddTrigger(const Value& trigger, Value& components) {
  const Source source = trigger.source;
  if (trigger.Text() != "item" && trigger.text != "target")
    throw Problem(source, "trigger: expected item or target, not \"{}\"", trigger.text);
  // Both kinds get a trigger collider, but only an item also gets a body.
  if (trigger.text == "item")
    ComponentOf(components, "RigidBody", source).Set("type", Value::Plain("Kinematic", source));
  ComponentOf(components, "BoxCollider", source).Set("isTrigger", Value::Plain("true", source));
}

void AddNamedComponent(const Value& fields, Value& components) {
  // A capital is enough for a component's name; any other key must be a known class. The cast is
  // needed because isupper does not accept negative values, which a plain char can have.
  if (!std::isupper(static_cast<unsigned char>(fields.key[0])) && !Engine::ClassInfo::Find(fields.key))
    throw Problem(fields.source, "unknown key \"{}\"", fields.key);
  Value& component = ComponentOf(components, fields.key, fields.source);
  for (const Value& field : fields.Members()) component.MergeMember(field);
}

void PackPlacement(const Value& keys, Value& packed) {
  // Later steps win: `anchor`, then `stretch`, then the properties written out. With `stretch` and
  // an `anchorMin` of 0.5, the minimum is 0.5 and the maximum stays 1.
  if (const Value* anchor = keys.Find("anchor")) {
    packed.Set("anchorMin", *anchor);
    packed.Set("anchorMax", *anchor);
  }
  if (IsOn(keys, "stretch")) {
    packed.Set("anchorMin", Value::Plain("0", packed.source));
    packed.Set("anchorMax", Value::Plain("1", packed.source));
  }
  for (const auto property : kNodeProperties)
    if (const Value* value = keys.Find(property)) packed.Set(value->key, *value);
  // After the loop, as it replaces the scale copied there: 2 becomes (-2, 2), [2, 3] becomes (-2,
  // 3), and no scale becomes (-1, 1).
  if (IsOn(keys, "flip")) {
    const Value scale = keys.Find("scale") ? *keys.Find("scale") : Value::Plain("1", packed.source);
    const bool isPair = scale.IsList() && scale.items.size() == 2;
    const double x = (isPair ? scale.items[0] : scale).Number(), y = (isPair ? scale.items[1] : scale).Number();
    packed.Set("scale", Value::Pair(-x, y, scale.source));
  }
}

// True if the two anchors differ on either axis. One number stands for both axes and a missing
// anchor for 0.5, so a node without anchors is not stretched.
bool IsStretched(const Value& packed) {
  const auto anchor = [&](const char* name) {
    const Value* value = packed.Find(name);
    if (value && value->IsList() && value->items.size() == 2)
      return std::pair(value->items[0].Number(), value->items[1].Number());
    const double both = value ? value->Number() : 0.5;
    return std::pair(both, both);
  };
  return anchor("anchorMin") != anchor("anchorMax");
}

}  // namespace

Value NodePacker::Pack(const ExpandedNode& node) {
  Value packed = Value::Map(node.source);
  packed.Set("name", Value::Quoted(node.name, node.source));
  packed.Set("source", Value::Quoted(node.source.Text(), node.source));

  // Before the size, which is taken from the Image's sprite.
  Value components = ComponentsOf(node.keys);
  problems_.Attempt([&] {
    // Before PackSize, which reads the anchors from `packed`.
    PackPlacement(node.keys, packed);
    PackSize(node.keys, components, packed);
  });
  if (!components.items.empty()) packed.Set("components", std::move(components));

  Value children{Value::Kind::List, node.source};
  for (const ExpandedNode& child : node.children) children.items.push_back(Pack(child));
  if (!children.items.empty()) packed.Set("children", std::move(children));
  return packed;
}

Value NodePacker::ComponentsOf(const Value& keys) {
  Value components = Value::Map(keys.source);
  problems_.Attempt([&] { AddGraphics(keys, components); });
  if (const Value* button = keys.Find("button")) AddButton(*button, components);
  if (const Value* trigger = keys.Find("trigger")) problems_.Attempt([&] { AddTrigger(*trigger, components); });
  if (const Value* idle = keys.Find("idle")) ComponentOf(components, "Animator", idle->source).Set("clip", *idle);
  // After the shorthands, so that fields written under a component's name are merged into what
  // those made.
  for (const Value& member : keys.items)
    if (!std::ranges::count(kNodeProperties, member.key) && !std::ranges::count(kShorthands, member.key))
      problems_.Attempt([&] { AddNamedComponent(member, components); });
  // Once all components are complete, and before PackSize, which looks the sprite up by the text
  // that this leaves.
  references_.ResolveInside(components);
  return components;
}

// Fills in what the picture's proportions tell. For a picture of 200 by 100, a `size` of 50
// becomes 50 by 25, and no `size` becomes 200 by 100. A size given as a pair, a stretched node or
// a sprite of unknown size is left as PackPlacement made it.
void NodePacker::PackSize(const Value& keys, const Value& components, Value& packed) const {
  const Value* image = components.Find("Image");
  const Value* sprite = image ? image->Find("sprite") : nullptr;
  const Engine::Vec2* own = sprite ? pictures_.SizeAt(sprite->text) : nullptr;
  const Value* size = keys.Find("size");
  if (!own || (size && !size->IsScalar()) || IsStretched(packed)) return;
  const double width = size ? size->Number() : own->x;
  packed.Set("size", Value::Pair(width, width * own->y / own->x, packed.source));
}

}  // namespace Pack
