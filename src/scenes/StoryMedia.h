#pragma once

#include <string>

namespace Engine {
class Label;
}

namespace Tolvan {

// `text` is a key of the string table, or stands for itself.
void ShowStoryText(Engine::Label& label, const std::string& text);
// Loops the clip of that name below "Audio/" in place of all other music.
void PlayStoryMusic(const std::string& name);

}  // namespace Tolvan
