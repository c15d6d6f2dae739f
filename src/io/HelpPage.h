#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "format/Status.h"

// The program's help: the README that ships inside the program (compiled in
// as a resource), shown in the web browser as a page written from it. The
// page is always made from the program's own copy and written anew before
// it opens, so nothing on the disk or in a setting decides what the help
// shows.
namespace carvelle::HelpPage {

// Compiled-in resource path of the README, named once here.
inline constexpr char kReadmeResource[] = ":/carvelle/doc/README.md";
// The file name of the page in its folder.
inline constexpr char kPageName[] = "README.html";

// The README shipped inside the program, as Markdown; empty when the
// resource is missing.
QByteArray ShippedReadme();

// `markdown` as a whole web page (UTF-8 HTML).
QByteArray PageFrom(const QByteArray& markdown);

// The folder the page goes to: the application's cache folder
// (~/.cache/Carvelle on Linux).
QString PageFolder();

// Writes the page of the shipped README to kPageName in `folder` (made
// when missing), over whatever was there, and sets *address to the page's
// file address. On failure leaves *address untouched; the reason names the
// file.
Status WritePage(const QString& folder, QUrl* address);

}  // namespace carvelle::HelpPage
