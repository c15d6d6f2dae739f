#pragma once

#include <QString>

// Every way the program names one of the instrument's twelve banks, from one
// rule: banks 0..3 are the User group, 4..7 the Factory group and 8..11 the
// Add-on group, each numbered 1..4 within its group. A bank below 0 counts
// as User and one above 11 as Add-on, so the number then leaves 1..4 (bank -1
// is "User 0", bank 12 "Add-on 5"): callers that show such numbers rely on it.
namespace carvelle {

// The instrument's name as the program shows it in titles and file names.
inline constexpr char kSynthName[] = "Zizirar I";

enum class BankNameForm {
  kLetterBlank,   // "U 1", "F 2", "A 4"
  kLetterDash,    // "U-1", "F-2", "A-4"
  kLetter,        // "U1", "F2", "A4"
  kLetterColon,   // "Bank U: 1", "Bank F: 2", "Bank A: 4"
  kWords,         // "Bank User 1", "Bank Factory 2", "Bank Addon 4"
  kGroupWord,     // "User 1", "Factory 2", "AddOn 4"
  kSynthFile,     // "Zizirar I Bank U1": the suggested name of a bank file
};

// The number of `bank` within its group: bank + 1, bank - 3 or bank - 7.
int BankNumberInGroup(int bank);

QString BankName(int bank, BankNameForm form);

}  // namespace carvelle
