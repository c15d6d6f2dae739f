/*
 * Translates a typed character into a Mac key code in two steps: it is first reduced to its
 * unshifted form, then looked up in the key table. For example, '?' becomes '/' and gives 44,
 * while 'A' becomes 'a' and gives 0.
 */
#include "model/KeyState.h"

#include <cctype>
#include <utility>

namespace carvelle {

namespace {

struct CharacterKey {
  char character;
  int code;
};

// The main block of an ANSI keyboard, as the Mac numbers its keys.
constexpr CharacterKey kCharacterKeys[] = {
    {'a', 0},   {'s', 1},   {'d', 2},   {'f', 3},   {'h', 4},   {'g', 5},   {'z', 6},
    {'x', 7},   {'c', 8},   {'v', 9},   {'b', 11},  {'q', 12},  {'w', 13},  {'e', 14},
    {'r', 15},  {'y', 16},  {'t', 17},  {'1', 18},  {'2', 19},  {'3', 20},  {'4', 21},
    {'6', 22},  {'5', 23},  {'=', 24},  {'9', 25},  {'7', 26},  {'-', 27},  {'8', 28},
    {'0', 29},  {']', 30},  {'o', 31},  {'u', 32},  {'[', 33},  {'i', 34},  {'p', 35},
    {'l', 37},  {'j', 38},  {'\'', 39}, {'k', 40},  {';', 41},  {'\\', 42}, {',', 43},
    {'/', 44},  {'n', 45},  {'m', 46},  {'.', 47},  {' ', kMacKeySpace}, {'`', 50},
};

// The same keys with Shift, by the character they type unshifted.
constexpr std::pair<char, char> kShifted[] = {
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'},
    {'*', '8'}, {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='}, {'{', '['}, {'}', ']'},
    {':', ';'}, {'"', '\''}, {'|', '\\'}, {'<', ','}, {'>', '.'}, {'?', '/'}, {'~', '`'},
};

}  // namespace

int MacKeyCodeOfCharacter(char character) {
  // The cast matters because std::tolower is undefined for negative values other than EOF, which a
  // signed char can hold.
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  for (const auto& [shifted, plain] : kShifted) {
    // No unshifted character is also a shifted one, so running on after a match cannot replace it
    // twice.
    if (shifted == lower) lower = plain;
  }
  for (const CharacterKey& key : kCharacterKeys) {
    if (key.character == lower) return key.code;
  }
  // Not 0, which is the code of 'a'.
  return -1;
}

}  // namespace carvelle
