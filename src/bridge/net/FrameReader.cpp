/*
 * Buffers stream bytes and yields complete frames; callers use Append, then call Next until it
 * returns nothing.
 */
#include "bridge/net/FrameReader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Tolvan {

FrameReader::FrameReader(int headLength) : headLength(std::max(headLength, kHeaderLength)) {}

void FrameReader::Append(std::string_view bytes) {
  receiveBuffer.erase(0, std::exchange(position, 0));
  receiveBuffer += bytes;
}

std::optional<FrameReader::Frame> FrameReader::Next() {
  // msgLength stays set while a body is incomplete, so a header is consumed once even over many
  // calls.
  if (!msgLength && Unread() >= headLength) {
    msgId = TakeInt();
    msgLength = TakeInt();
  }
  // IsBroken must come before the size test: a negative length would pass that test and reach
  // substr as a huge count.
  if (!msgLength || IsBroken() || std::cmp_less(Unread(), *msgLength)) return std::nullopt;
  Frame frame{msgId, receiveBuffer.substr(position, *msgLength)};
  position += frame.body.size();
  msgLength.reset();
  return frame;
}

int FrameReader::TakeInt() {
  uint32_t value = 0;
  // The lowest byte comes first: 05 01 00 00 gives 5 + 256 = 261.
  for (int shift = 0; shift < 32; shift += 8)
    value |= uint32_t{static_cast<uint8_t>(receiveBuffer[position++])} << shift;
  return static_cast<int>(value);
}

}  // namespace Tolvan
