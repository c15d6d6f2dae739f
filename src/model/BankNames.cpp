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
    case BankNameForm::kName: return "Bank " + Word(group) + ' ' + number;
    case BankNameForm::kFileTag: return Letter(group) + number;
    case BankNameForm::kSynthFile: return QString(kSynthName) + " Bank " + Letter(group) + number;
  }
  return QString();
}

}  // namespace carvelle
