#pragma once

#include <QString>

#include <cstdint>

// Every way the program names one of the instrument's twelve banks, from one
// rule: banks 0..3 are the User group, 4..7 the Factory group and 8..11 the
// Add-on group, each numbered 1..4 within its group. A bank below 0 counts
// as User and one above 11 as Add-on, so the number then leaves 1..4 (bank -1
// is "U-0", bank 12 "A-5"): callers that show such numbers rely on it.
namespace carvelle {

// The instrument's name as the program shows it in titles and file names.
inline constexpr char kSynthName[] = "Zizirar I";

// Each kind of place shows a bank in one form: buttons, lists and short
// captions the label, menu items that name one bank and the refusals and
// windows that answer them the label after "Bank", titles, headings and
// other sentences the name, file names the tag or the whole suggested file
// name.
enum class BankNameForm {
  kLabel,       // "U-1", "F-2", "A-4"
  kMenuName,    // "Bank U-1", "Bank F-2", "Bank A-4"
  kName,        // "Bank User 1", "Bank Factory 2", "Bank Add-on 4"
  kFileTag,     // "U1", "F2", "A4": a bank inside a file name
  kSynthFile,   // "Zizirar I Bank U1": the suggested name of a bank file
};

// The number of `bank` within its group: bank + 1, bank - 3 or bank - 7.
int BankNumberInGroup(int bank);

QString BankName(int bank, BankNameForm form);

// The slot and bank texts of the bank lists and messages.

// The slot label: "U1  P5" for bank 0, program 4 (banks 0..11 give U1..U4,
// F1..F4, A1..A4); any other bank gives program + 1 with at least three
// digits ("004").
QString FormatPrg(int64_t bank, int64_t program);

// "USER 1".."USER 4" for banks 0..3, "FACTORY 1".."FACTORY 4" for 4..7,
// empty text for every other bank.
QString FormatBank(int64_t bank);

}  // namespace carvelle
