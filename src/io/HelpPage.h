#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

// The program's help: the README that ships inside the program (compiled in
// as a resource), laid out for reading in a window of the program. Nothing
// is written to the disk, and nothing on the disk or in a setting decides
// what the help shows.
namespace carvelle::HelpPage {

// Compiled-in resource path of the README, named once here.
inline constexpr char kReadmeResource[] = ":/carvelle/doc/README.md";
// The heading the README's opening lines (how to build and test the
// program) go under, at the help's end: a user reads what Carvelle is first.
inline constexpr char kBuildingHeading[] = "Building and testing";

// The README shipped inside the program, as Markdown; empty when the
// resource is missing.
QByteArray ShippedReadme();

// The anchor of a heading: its letters and digits in lower case, each run
// of blanks one '-', everything else left out ("Where it keeps your files"
// -> "where-it-keeps-your-files").
QString AnchorOf(const QString& heading);

// The README `markdown` as the help reads it: a line of links to its
// sections, then its sections from the first "## " heading on, then the
// lines before that heading (the title left out) under kBuildingHeading.
QString HelpMarkdown(const QByteArray& markdown);

// Fills `document` with HelpMarkdown(markdown), each heading carrying its
// AnchorOf() as an anchor name, so that the links to it find it.
void Fill(const QByteArray& markdown, QTextDocument* document);

// The headings of `document`, in order.
QStringList Headings(const QTextDocument& document);

}  // namespace carvelle::HelpPage
