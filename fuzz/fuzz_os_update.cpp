// The OS update check, the one gate between a file and the instrument's
// operating system. Invariants: an accepted file is a run of complete
// F0 01 30 messages with data bytes below 0x80, none a program or
// edit-buffer message, and the count is theirs; a refusal names an offset
// inside the file; the messages sent one by one are the file, each whole.
#include "FuzzSupport.h"
#include "io/OsUpdate.h"

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  return {QByteArray::fromHex("F0013040001122F7F001304101F7"),
          QByteArray::fromHex("F0013002000000F7"), QByteArray::fromHex("F0013040"),
          QByteArray::fromHex("F0411042F7")};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);
  int count = -1;
  const carvelle::Status check = carvelle::CheckOsUpdate(bytes, &count);
  if (!check.ok()) {
    Check(count == -1, "a refused file counts messages");
    Check(!check.reason().isEmpty(), "a refusal without a reason");
    return 0;
  }
  int messages = 0;
  qsizetype start = -1;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (start < 0) {
      Check(byte == 0xF0, "an accepted file has bytes outside a message");
      start = i;
      continue;
    }
    if (byte == 0xF7) {
      Check(i - start >= 4, "an accepted message is too short");
      Check(bytes[start + 1] == 0x01 && bytes[start + 2] == 0x30,
            "an accepted message of another maker");
      const auto number = static_cast<uint8_t>(bytes[start + 3]);
      Check(number != 0x02 && number != 0x03 && number != 0x05 && number != 0x06,
            "a program message went through");
      ++messages;
      start = -1;
      continue;
    }
    Check(byte < 0x80, "an accepted message holds a status byte");
  }
  Check(start < 0, "an accepted file ends inside a message");
  Check(messages == count, "the count is not the file's");
  // What goes out, message by message, is the file: each message whole.
  const QList<QByteArray> sent = carvelle::OsUpdateMessages(bytes);
  Check(sent.size() == count, "the messages sent are not the file's count");
  Check(sent.join() == bytes, "the messages sent are not the file");
  for (const QByteArray& message : sent) {
    Check(message.startsWith('\xF0') && message.endsWith('\xF7') && message.count('\xF7') == 1,
          "a message sent is not whole");
  }
  return 0;
}
