/*
 * Picks the sprite for the current language when the component is created. A language set later
 * shows only after another call of UpdateSprite.
 */
#include "core/localisation/ImageLocalize.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Image.h"

namespace Tolvan {

REGISTER_COMPONENT(ImageLocalize);

void ImageLocalize::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("spriteEN", &ImageLocalize::spriteEN);
  info.Field("spriteJP", &ImageLocalize::spriteJP);
  info.Field("spriteKR", &ImageLocalize::spriteKR);
  info.Field("needNativeSize", &ImageLocalize::needNativeSize);
}

void ImageLocalize::UpdateSprite() {
  Image& image = Require<Image>();
  const auto language = GameManager::curLanguage();
  // At most one of these lines applies. TW matches none, and a language without its picture fails
  // the second test, so the sprite stays as it is.
  if (language == LocalizeUtils::KR && spriteKR) image.sprite = spriteKR;
  if (language == LocalizeUtils::JP && spriteJP) image.sprite = spriteJP;
  if (language == LocalizeUtils::EN && spriteEN) image.sprite = spriteEN;
  // Comes after the choice, because the size has to be that of the sprite now set.
  if (needNativeSize) image.SetNativeSize();
}

}  // namespace Tolvan
