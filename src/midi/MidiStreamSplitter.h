#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace carvelle {

// Cuts a stream of MIDI bytes, as it arrives in packets of any size, into
// whole messages. Understands running status, real-time bytes (F8..FF)
// anywhere (even inside a SysEx message or between a status byte and its
// data), and SysEx messages spread over many packets. A message cut off by
// a new status byte is dropped, and so is a SysEx message longer than
// kMaxSysex bytes or interrupted by a status byte other than F7. Data bytes
// with no status to belong to are dropped. Intentionally copyable.
class MidiStreamSplitter {
 public:
  // Longer than any message the instrument sends (a program dump is 4690
  // bytes), short enough that a stream with no F7 cannot eat memory.
  static constexpr size_t kMaxSysex = 64 * 1024;

  // Calls on_message(std::span<const uint8_t>) once per complete message,
  // in stream order. The span is valid only during the call.
  template <class OnMessage>
  void Feed(std::span<const uint8_t> bytes, OnMessage&& on_message);

  // Forgets any partial message and the running status.
  void Reset();
  // True while a SysEx message has begun and not yet ended.
  bool InSysex() const { return in_sysex_; }
  // Bytes thrown away so far (partial, overlong or stray data).
  size_t DroppedBytes() const { return dropped_; }

  // Number of data bytes that follow `status` (0x80..0xFF).
  static constexpr int DataLength(uint8_t status) {
    if (status < 0xC0) return 2;  // note off/on, poly pressure, controller
    if (status < 0xE0) return 1;  // program change, channel pressure
    if (status < 0xF0) return 2;  // pitch bend
    switch (status) {
      case 0xF1: return 1;
      case 0xF2: return 2;
      case 0xF3: return 1;
      default: return 0;
    }
  }

 private:
  std::vector<uint8_t> sysex_;
  bool in_sysex_ = false;
  bool sysex_overflow_ = false;
  uint8_t running_ = 0;
  std::array<uint8_t, 3> message_{};
  int have_ = 0;  // bytes of message_ gathered, status included
  int need_ = 0;  // data bytes message_[0] wants
  size_t dropped_ = 0;
};

template <class OnMessage>
void MidiStreamSplitter::Feed(std::span<const uint8_t> bytes, OnMessage&& on_message) {
  for (const uint8_t b : bytes) {
    if (b >= 0xF8) {  // real time: passes through whatever is in progress
      const uint8_t one[1] = {b};
      on_message(std::span<const uint8_t>(one, 1));
      continue;
    }
    if (in_sysex_) {
      if (b < 0x80) {
        if (sysex_.size() < kMaxSysex) {
          sysex_.push_back(b);
        } else {
          sysex_overflow_ = true;
          ++dropped_;
        }
        continue;
      }
      in_sysex_ = false;
      if (b == 0xF7 && !sysex_overflow_) {
        sysex_.push_back(b);
        on_message(std::span<const uint8_t>(sysex_));
        sysex_.clear();
        continue;
      }
      dropped_ += sysex_.size() + (b == 0xF7 ? 1 : 0);
      sysex_.clear();
      sysex_overflow_ = false;
      if (b == 0xF7) continue;
      // Any other status byte ends the broken message and starts its own.
    }
    if (b == 0xF0) {
      dropped_ += have_;
      have_ = 0;
      running_ = 0;
      in_sysex_ = true;
      sysex_overflow_ = false;
      sysex_.assign(1, b);
      continue;
    }
    if (b == 0xF7) {  // an end with no start
      ++dropped_;
      continue;
    }
    if (b >= 0x80) {
      dropped_ += have_;
      message_[0] = b;
      have_ = 1;
      need_ = DataLength(b);
      running_ = b < 0xF0 ? b : 0;
      if (need_ == 0) {
        on_message(std::span<const uint8_t>(message_.data(), 1));
        have_ = 0;
      }
      continue;
    }
    if (have_ == 0) {
      if (running_ == 0) {
        ++dropped_;
        continue;
      }
      message_[0] = running_;
      have_ = 1;
      need_ = DataLength(running_);
    }
    message_[have_++] = b;
    if (have_ == need_ + 1) {
      on_message(std::span<const uint8_t>(message_.data(), static_cast<size_t>(have_)));
      have_ = 0;
    }
  }
}

inline void MidiStreamSplitter::Reset() {
  sysex_.clear();
  in_sysex_ = false;
  sysex_overflow_ = false;
  running_ = 0;
  have_ = 0;
  need_ = 0;
}

}  // namespace carvelle
