#pragma once

#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"

// Byte layouts of the program files the editor reads and writes, shared by
// the readers, the writers, the tests and the fuzz targets. The bank data
// file's layout lives with the data files that ship (ResourceLayouts.h).
//
// DO NOT CHANGE THESE VALUES: users' files are written in these layouts.
namespace carvelle::file_format {

// The snapshot file ("pxsnap.ini") and the snapshot export are program
// library files without the category names (format/LibraryFormat.h).

// Program bank file: program_dump[128] for slots 0..127, back to back; the
// reader also takes a file of 256 messages and uses the first 128.
inline constexpr int kBankFileMessages = kProgramsPerBank;
inline constexpr int kDoubleBankFileMessages = 2 * kBankFileMessages;
inline constexpr int kProgramBankFileSize = kBankFileMessages * kProgramDumpSize;
static_assert(kProgramBankFileSize == 600320);

// All-banks SysEx file: the program dumps of the four User banks, bank 0
// slot 0 first.
inline constexpr int kAllBanksSysexBanks = 4;
inline constexpr int kAllBanksSysexSize =
    kAllBanksSysexBanks * kProgramsPerBank * kProgramDumpSize;
static_assert(kAllBanksSysexSize == 2401280);

// Single program file: a raw record (4096 bytes), or an edit-buffer dump
// (4688). The reader also takes a record behind one stray byte (4097) and a
// dump with stray bytes around it (4688..4691).
inline constexpr int kRawProgramFileSize = kProgramSize;
inline constexpr int kRawProgramWithLeadSize = kProgramSize + 1;
inline constexpr int kFramedProgramFileMin = kEditDumpSize;
inline constexpr int kFramedProgramFileMax = kProgramDumpSize + 1;
// Every end tag is searched from byte 15 on, counting from 1 (0-based 14),
// so that an end tag never begins inside the 13-byte start tag.
inline constexpr int kEndTagSearchStart = 14;

}  // namespace carvelle::file_format
