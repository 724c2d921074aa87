#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Text in the node's rectangle: ink, centred, wrapped into balanced lines and shrunk until it fits. A rectangle
// without a width or a height sets no limit that way.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;
  static void Describe(ClassInfo& info);

  const std::string& Text() const { return text_; }
  virtual void SetText(std::string text);

  // Null for that of the selected locale.
  std::shared_ptr<Font> font;
  float fontSize = 36;
  // Shrinks down to fontSizeMin, from fontSizeMax if that is set and else from fontSize.
  bool autoSize = true;
  float fontSizeMin = 12;
  float fontSizeMax = 0;
  bool wrap = true;
  // "<#rrggbb>" or "<color=coral>" colours the text up to "</color>". "<sprite=2>" is a star.
  // Any other tag is shown as it stands.
  bool richText = true;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // From 0 to 1, which is a fifth of the font size.
  float outlineWidth = 0;
  Color outlineColor = Color::Rgb(0x000000);

  // How far a character moves the pen at fontSize.
  float Advance(char32_t character) const;
  // Unshrunk: the width without wrapping, and the height when wrapped to the node's width.
  Vec2 PreferredSize() const override;
  // What the text covers, in the node's space.
  Rect TextBounds() const;
  // The font size after shrinking.
  float ShownFontSize() const;
  int LineCount() const;
  // Even at its smallest it sticks out of the rectangle, or a word had to be split.
  bool Overflows() const;

  void Draw(DrawList& list) override;

 private:
  struct Cache;

  Typeface& Face() const;
  Cache& Measured() const;
  Cache& Fitted() const;
  void DrawGlyphs(DrawList& list, bool asOutline) const;

  std::string text_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace Engine
