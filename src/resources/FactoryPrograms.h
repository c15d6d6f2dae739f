#pragma once

#include <QByteArray>

namespace ProgramParameters {
struct ParameterTable;
}

// The programs of the default banks that ship inside the program. The
// instrument's own factory sounds are not available, so each slot gets a
// program made from the basic program by a fixed recipe of its category:
// oscillator shapes and levels, filter, the filter and amplifier envelopes
// and the two effects, each drawn from a range that suits the category with
// a pseudo-random source seeded from the slot. The same slot gives the same
// bytes on every run, compiler and platform; any two slots differ.
namespace carvelle::FactoryPrograms {

// The category (1..29) of the program in `slot` (0..127) of default bank
// `bank` (0..3).
int CategoryOf(int bank, int slot);

// The name of that program: its bank and slot, then its category's name,
// e.g. "F1 001 Piano"; at most 20 characters.
QByteArray NameOf(int bank, int slot);

// The program of that slot: 4096 bytes built on `basic` (the basic
// program), named in both layers, its category set, the same sound in both
// layers and the sequencer empty. Every value stays inside its parameter's
// range in `table`.
// REQUIRES: basic.size() == 4096, 0 <= bank < 4, 0 <= slot < 128.
QByteArray Program(const ProgramParameters::ParameterTable& table, const QByteArray& basic,
                   int bank, int slot);

}  // namespace carvelle::FactoryPrograms
