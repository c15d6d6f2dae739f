#pragma once

#include <array>

// Which keys of the computer keyboard are held at this moment. The keyboard
// player asks it when a key press arrives (the Command key) and every 10 ms
// while notes sound (which keys were let go). Keys are named by the Mac
// virtual key codes, whatever the platform: "z" is 6, space 49, Command 55.
namespace carvelle {

class KeyState {
 public:
  virtual ~KeyState() = default;
  // True while the key with Mac virtual key code `code` (0..127) is held.
  virtual bool IsKeyDown(int code) const = 0;
  // True while the Command key (Ctrl on this platform) is held.
  virtual bool CommandDown() const = 0;
};

// Mac virtual key codes of keys whose code does not depend on the layout.
inline constexpr int kMacKeyReturn = 36;
inline constexpr int kMacKeyTab = 48;
inline constexpr int kMacKeySpace = 49;
inline constexpr int kMacKeyDelete = 51;
inline constexpr int kMacKeyEscape = 53;
inline constexpr int kMacKeyCommand = 55;
inline constexpr int kMacKeyShift = 56;
inline constexpr int kMacKeyCapsLock = 57;
inline constexpr int kMacKeyOption = 58;
inline constexpr int kMacKeyControl = 59;

// The Mac virtual key code of the key of a US keyboard's main block that
// types `character` (letters in either case, digits, space, punctuation,
// with or without Shift), or -1 when no such key types it.
int MacKeyCodeOfCharacter(char character);

// A set of held key codes, for the key-state implementations and tests.
class HeldKeys : public KeyState {
 public:
  bool IsKeyDown(int code) const override { return code >= 0 && code < kCodes && held_[code]; }
  bool CommandDown() const override { return held_[kMacKeyCommand]; }
  // Marks `code` held or released; codes outside 0..127 are ignored.
  void Set(int code, bool down) {
    if (code >= 0 && code < kCodes) held_[code] = down;
  }
  // Every key counts as released.
  void ReleaseAll() { held_.fill(false); }
  bool AnyDown() const {
    for (const bool down : held_) {
      if (down) return true;
    }
    return false;
  }

 private:
  static constexpr int kCodes = 128;
  std::array<bool, kCodes> held_{};
};

}  // namespace carvelle
