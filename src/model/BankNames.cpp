/*
 * Turns bank numbers into the texts shown for them. GroupOf sorts a bank into one of three groups,
 * and BankName joins that group's letter or word with the number from BankNumberInGroup. FormatPrg
 * and FormatBank test the bank's range themselves, so they treat banks outside it differently.
 */
#include "model/BankNames.h"

namespace carvelle {
namespace {

enum class Group { kUser, kFactory, kAddOn };

Group GroupOf(int bank) {
  if (bank < 4) return Group::kUser;
  if (bank < 8) return Group::kFactory;
  return Group::kAddOn;
}

QString Letter(Group group) {
  switch (group) {
    case Group::kUser: return QStringLiteral("U");
    case Group::kFactory: return QStringLiteral("F");
    case Group::kAddOn: return QStringLiteral("A");
  }
  // Reached only by a value that is no enumerator. Leaving out a default label lets compilers warn
  // when a new group has no case.
  return QString();
}

QString Word(Group group) {
  switch (group) {
    case Group::kUser: return QStringLiteral("User");
    case Group::kFactory: return QStringLiteral("Factory");
    case Group::kAddOn: return QStringLiteral("Add-on");
  }
  return QString();
}

}  // namespace

int BankNumberInGroup(int bank) {
  switch (GroupOf(bank)) {
    case Group::kUser: return bank + 1;
    // Factory starts at bank 4, so bank 5 gives 5 - 3 = 2; in the same way bank 9 gives 9 - 7 = 2
    // in Add-on.
    case Group::kFactory: return bank - 3;
    case Group::kAddOn: return bank - 7;
  }
  return 0;
}

QString BankName(int bank, BankNameForm form) {
  const Group group = GroupOf(bank);
  const QString number = QString::number(BankNumberInGroup(bank));
  switch (form) {
    case BankNameForm::kLabel: return Letter(group) + '-' + number;
    case BankNameForm::kMenuName: return "Bank " + Letter(group) + '-' + number;
    case BankNameForm::kName: return "Bank " + Word(group) + ' ' + number;
    case BankNameForm::kFileTag: return Letter(group) + number;
    case BankNameForm::kSynthFile: return QString(kSynthName) + " Bank " + Letter(group) + number;
  }
  return QString();
}

QString FormatPrg(int64_t bank, int64_t program) {
  static const char* const kPrefixes[12] = {"U1  P", "U2  P", "U3  P", "U4  P",
                                            "F1  P", "F2  P", "F3  P", "F4  P",
                                            "A1  P", "A2  P", "A3  P", "A4  P"};
  const int64_t n = program + 1;
  // The number is not padded here: bank 4, program 9 gives "F1  P10".
  if (bank >= 0 && bank < 12) return QLatin1String(kPrefixes[bank]) + QString::number(n);
  // The sign is kept out of the padding: program -6 gives n = -5 and the text "-005".
  if (n < 0) return QLatin1Char('-') + QString::number(-n).rightJustified(3, QLatin1Char('0'));
  return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

QString FormatBank(int64_t bank) {
  if (bank >= 0 && bank <= 3) return QStringLiteral("USER %1").arg(bank + 1);
  if (bank >= 4 && bank <= 7) return QStringLiteral("FACTORY %1").arg(bank - 3);
  return QString();
}

}  // namespace carvelle
