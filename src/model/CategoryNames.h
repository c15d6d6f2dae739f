#pragma once

#include <QString>
#include <functional>

// Where the program record and the template record find the name of a
// category number. The program library owns the real list (the user may
// rename categories) and installs itself with SetCategoryNameSource; until
// then the default names are used.
namespace carvelle {

// The name of category `number`: the installed source's answer, else the
// default name; empty for a number without a name (negative, 30 and above).
QString CategoryName(int number);

// The default names, 0 "- Not Assigned -" to 29 "Arpeggiator"; empty
// for any other number.
QString DefaultCategoryName(int number);

// Installs the library's names; an empty function restores the defaults.
// The function is called for every lookup and must answer any int.
void SetCategoryNameSource(std::function<QString(int)> source);

}  // namespace carvelle
