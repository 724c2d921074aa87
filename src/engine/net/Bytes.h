#pragma once

namespace Engine {

// The engine keeps bytes in strings; C libraries want them unsigned.
inline unsigned char* Bytes(char* data) { return reinterpret_cast<unsigned char*>(data); }
inline const unsigned char* Bytes(const char* data) { return reinterpret_cast<const unsigned char*>(data); }

}  // namespace Engine
