#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolvan {

// Cuts a byte stream into frames: a message id and a body length, both 32 bits and little-endian, then the body. It
// holds only bytes that have really arrived, whatever length a header announces.
class FrameReader {
 public:
  static constexpr int kHeaderLength = 8;

  struct Frame {
    int msgId;
    std::string body;
  };

  // A header is read once `headLength` bytes are there, and never before it is whole.
  explicit FrameReader(int headLength);

  void Append(std::string_view bytes);
  std::optional<Frame> Next();
  // A header announced a negative length, so there is no telling where the next frame starts.
  bool IsBroken() const { return msgLength && *msgLength < 0; }

 private:
  size_t Unread() const { return receiveBuffer.size() - position; }
  int TakeInt();

  size_t headLength;
  std::string receiveBuffer;
  size_t position = 0;
  int msgId = -1;
  std::optional<int> msgLength;
};

}  // namespace Tolvan
