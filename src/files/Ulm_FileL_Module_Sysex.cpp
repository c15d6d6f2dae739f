// The SysEx side of Ulm_FileL_Module: the split of a file into messages,
// single program files, program bank files and the all-banks SysEx file.
#include "files/FileFormats.h"
#include "files/Ulm_FileL_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declaration_Module_Shell.h"
#include "model/PX_program.h"
#include "model/Ulm_Format.h"
#include "model/Ulm_Zip.h"
#include "model/ZZZZZ.h"

namespace Ulm_FileL_Module {

namespace {

namespace format = carvelle::file_format;

// Writes the reason only when the caller passed somewhere to put it, and returns false so that a
// failing bool function can return this call directly.
bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// Whether `message` is a program dump this editor can file by its bank and
// slot bytes.
carvelle::Status CheckFileableDump(const QByteArray& message) {
  using carvelle::Status;
  // The exact length of 4690 bytes is tested first, so the two fixed-position reads further down
  // cannot run past the end of a short message.
  if (message.size() != carvelle::kProgramDumpSize) {
    return Status::Error(QStringLiteral("%1 bytes, not a program dump").arg(message.size()));
  }
  const Status dump = carvelle::CheckDump(message);
  if (!dump.ok()) return dump;
  // The cast matters: char may be signed, and a byte of 0x80 or more would then turn negative and
  // pass the tests below, which only check the upper bound.
  const auto bank = static_cast<uint8_t>(message[carvelle::kProgramDumpBody - 2]);
  const auto slot = static_cast<uint8_t>(message[carvelle::kProgramDumpBody - 1]);
  if (bank >= carvelle::kBankCount) {
    return Status::Error(QStringLiteral("bank %1 does not exist").arg(bank));
  }
  if (slot >= carvelle::kProgramsPerBank) {
    return Status::Error(QStringLiteral("slot %1 does not exist").arg(slot));
  }
  return Status::Ok();
}

}  // namespace

// Refills the shared SysexCol, so the result of an earlier split is lost, and returns the number
// of messages found. Bytes outside F0 ... F7 are dropped: 00 F0 01 F7 F0 02 gives the single
// message F0 01 F7, because the last F0 has no F7 after it.
int SortSysexFile(const QByteArray& bytes) {
  SysexCol.clear();
  qsizetype position = 0;
  // Each search starts where the last message ended, so the split reads
  // every byte once. Without an F0, or without an F7 after one, no message
  // can follow: the split ends there.
  while (position < bytes.size()) {
    const qsizetype start = bytes.indexOf(char(carvelle::kSysexStart), position);
    if (start < 0) break;
    // Only F7 ends a message. A second F0 before it does not start a new one, so F0 01 F0 02 F7
    // stays one message of five bytes.
    const qsizetype end = bytes.indexOf(char(carvelle::kSysexEnd), start + 1);
    if (end < 0) break;
    SysexCol.append(bytes.mid(start, end - start + 1));
    position = end + 1;
  }
  return static_cast<int>(SysexCol.size());
}

// The file's size alone picks the layout: 4096 bytes are taken as the record itself, 4097 as a
// record behind one byte that is dropped whatever its value, and 4688 to 4691 as a framed dump.
// `record` is written only on success, so a caller's old value survives an error.
carvelle::Status ReadProgramFile(const QByteArray& bytes, QByteArray* record) {
  using carvelle::Status;
  const qsizetype size = bytes.size();
  if (size == format::kRawProgramFileSize) {
    *record = bytes;
    return Status::Ok();
  }
  if (size == format::kRawProgramWithLeadSize) {
    *record = bytes.mid(1);
    return Status::Ok();
  }
  if (size < format::kFramedProgramFileMin || size > format::kFramedProgramFileMax) {
    return Status::Error(QStringLiteral("program file: %1 bytes, need %2, %3 or %4 to %5")
                             .arg(size)
                             .arg(format::kRawProgramFileSize)
                             .arg(format::kRawProgramWithLeadSize)
                             .arg(format::kFramedProgramFileMin)
                             .arg(format::kFramedProgramFileMax));
  }
  const QByteArray start(1, char(carvelle::kSysexStart));
  const QByteArray end(1, char(carvelle::kSysexEnd));
  // The cut comes back without its tags, so F0 and F7 are put around it again before the check and
  // the unpacking, which work on a whole message.
  const QByteArray cut = GET_DATA_FROM_FILE(start, end, bytes);
  if (cut.isEmpty()) return Status::Error(QStringLiteral("program file: no F0 ... F7 message"));
  const QByteArray message = start + cut + end;
  const Status dump = carvelle::CheckDump(message);
  if (!dump.ok()) return dump.Prefixed(QStringLiteral("program file: "));
  *record = Ulm_Zip::UnPackData(message);
  return Status::Ok();
}

// The file is read and checked before anything is sent or changed. With `to_slot` false, `bank`
// and `prog` are ignored and the program goes to the edit program instead.
carvelle::Status Load_Program_Single_File(const QByteArray& bytes, int bank, int prog,
                                          bool to_slot) {
  QByteArray record;
  const carvelle::Status read = ReadProgramFile(bytes, &record);
  if (!read.ok()) return read;
  PX_program program;
  program.SetData(record);
  if (to_slot) {
    if (bank < 0 || bank >= carvelle::kWritableBanks || prog < 0 ||
        prog >= carvelle::kProgramsPerBank) {
      return carvelle::Status::Error(
          QStringLiteral("%1 cannot take a program: only the User and Factory banks are written "
                         "into the instrument")
              .arg(Declaration_Module::FormatPrg(bank, prog)));
    }
    ZZZZZ::Send_Write_Program(program, bank, prog, true);
    return carvelle::Status::Ok();
  }
  // A reference, so the shared edit program itself changes. SetData has to come before the send
  // and the display, which would otherwise still work on the previous sound.
  PX_program& edit = Declaration_Module::EVL_EDIT;
  edit.SetData(record);
  edit.Send_Edit(QStringLiteral("Program load"));
  edit.Display_Sound();
  return carvelle::Status::Ok();
}

// The count covers messages of every kind, so a foreign message among the 128 still takes up a
// position. In a file of 256 the second half is counted but neither checked nor unpacked.
carvelle::Status ReadBankFile(const QByteArray& bytes, std::array<QByteArray, 128>* programs) {
  using carvelle::Status;
  static_assert(format::kBankFileMessages == 128);
  const int count = SortSysexFile(bytes);
  if (count != format::kBankFileMessages && count != format::kDoubleBankFileMessages) {
    return Status::Error(QStringLiteral("bank file: %1 messages, need %2 or %3")
                             .arg(count)
                             .arg(format::kBankFileMessages)
                             .arg(format::kDoubleBankFileMessages));
  }
  // Filled apart from the caller's array, so one bad dump fails the whole file and leaves
  // `programs` untouched. A skipped message leaves an empty QByteArray at its position.
  std::array<QByteArray, 128> read;
  for (int slot = 0; slot < format::kBankFileMessages; ++slot) {
    const QByteArray& message = SysexCol[slot];
    // Messages of other lengths (an edit-buffer dump, a foreign message)
    // leave their slot as it is; the position alone names the slot.
    if (message.size() != carvelle::kProgramDumpSize) continue;
    const Status dump = carvelle::CheckDump(message);
    if (!dump.ok()) return dump.Prefixed(QStringLiteral("bank file: message %1: ").arg(slot + 1));
    read[static_cast<size_t>(slot)] = Ulm_Zip::UnPackData(message);
  }
  *programs = std::move(read);
  return Status::Ok();
}

// An empty result means that no file can be made: the bank is out of range, one of its programs is
// not OK(), or the finished text is not 600320 bytes (128 x 4690).
QByteArray ProgramBankFileText(int bank) {
  if (bank < 0 || bank >= carvelle::kBankCount) return QByteArray();
  const auto& programs = Declaration_Module::PX_PROG[static_cast<size_t>(bank)];
  for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
    if (!programs[static_cast<size_t>(slot)].OK()) return QByteArray();
  }
  Ulm_Format::Format_Program_Bank(Declaration_Module::PX_PROG, bank, true);
  QByteArray text;
  text.reserve(format::kProgramBankFileSize);
  for (const QByteArray& message : Ulm_Format::Q_BANK_SYX) text += message;
  return text.size() == format::kProgramBankFileSize ? text : QByteArray();
}

// Banks 0 to 3 follow one another with their slots in order. With dumps of 4690 bytes, bank 1 slot
// 0 starts at byte 600320.
QByteArray SaveAllBanksasSysexFile() {
  QByteArray text;
  text.reserve(format::kAllBanksSysexSize);
  for (int bank = 0; bank < format::kAllBanksSysexBanks; ++bank) {
    for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
      text += Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
                  .Format_Program_ROM(bank, slot);
    }
  }
  return text;
}

// True means that the dumps were handed to the bank loader.
bool LoadSysexFileToBanks(const QByteArray& bytes, QString* error, int* skipped) {
  const int count = SortSysexFile(bytes);
  QList<QByteArray> dumps;
  for (const QByteArray& message : SysexCol) {
    if (CheckFileableDump(message).ok()) dumps.append(message);
  }
  // The loader call below is given no dumps, so the filtered list has to be in SysexCol before it.
  // This also happens when nothing passed the filter, which leaves SysexCol empty.
  SysexCol = dumps;
  const int others = count - static_cast<int>(dumps.size());
  // Set ahead of both error returns, so the number is valid after a failure too: 130 messages with
  // 128 fileable dumps give 2.
  if (skipped) *skipped = others;
  if (dumps.isEmpty()) return Fail(error, QStringLiteral("No Zizirar I Programs Data found in this file!"));
  carvelle::BankLoader* loader = BankLoaderWindow();
  if (!loader) return Fail(error, QStringLiteral("The bank loader is not available."));
  QString status = FILEMANFileName;
  if (others > 0) {
    status += QStringLiteral("  (%1 other messages skipped)").arg(others);
  }
  // Trimming removes the two leading blanks that the skipped note would have after an empty file
  // name.
  loader->Load_SysexToBanks(status.trimmed(), -1);
  return true;
}

}  // namespace Ulm_FileL_Module
