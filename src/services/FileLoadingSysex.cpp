// The SysEx side of FileLoading: the split of a file into messages,
// single program files, program bank files and the all-banks SysEx file.
#include "format/FileFormats.h"
#include "format/SevenBitPacking.h"
#include "io/SysexExport.h"
#include "model/BankNames.h"
#include "model/CountedNoun.h"
#include "model/EditBuffer.h"
#include "model/ProgramRecord.h"
#include "services/BankLoaderSignals.h"
#include "services/FileLoading.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramMessages.h"

namespace FileLoading {

namespace {

namespace format = carvelle::file_format;

// Whether `message`, F0 ... F7 with data bytes only between, is a program
// dump this editor can file by its bank and slot bytes: its length, header
// and message number, a bank and slot that exist.
bool FileableDump(const QByteArray& message) {
  if (message.size() != carvelle::kProgramDumpSize) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.constData());
  return bytes[1] == carvelle::kMakerId && bytes[2] == carvelle::kModelId &&
         bytes[3] == carvelle::kMsgProgramDump &&
         bytes[carvelle::kProgramDumpBody - 2] < carvelle::kBankCount &&
         bytes[carvelle::kProgramDumpBody - 1] < carvelle::kProgramsPerBank;
}

// Where the first byte with bit 7 set stands in bytes[from, size), or
// size. Blocks of 64 bytes are tested whole, a loop the compiler turns
// into vector instructions.
qsizetype FirstHighByte(const QByteArray& bytes, qsizetype from) {
  constexpr qsizetype kBlock = 64;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype i = from;
  for (; i + kBlock <= size; i += kBlock) {
    uint8_t any = 0;
    for (qsizetype k = 0; k < kBlock; ++k) any |= data[i + k];
    if (any & 0x80) break;
  }
  for (; i < size; ++i) {
    if (data[i] & 0x80) return i;
  }
  return size;
}

// One message of a split: bytes [start, end], F0 ... F7.
struct Message {
  qsizetype start = 0;
  qsizetype end = 0;
  // Every byte between F0 and F7 is below 0x80 (MIDI data).
  bool data_only = false;
};

// The next message from `position` on: the first F0, up to the first F7
// after it. False when there is no F0, or no F7 after one. The search for
// the end stops at the first byte with bit 7 set: when that is the F7, the
// message holds data bytes only and the one pass has also checked them.
bool NextMessage(const QByteArray& bytes, qsizetype position, Message* message) {
  const qsizetype start = bytes.indexOf(char(carvelle::kSysexStart), position);
  if (start < 0) return false;
  const qsizetype high = FirstHighByte(bytes, start + 1);
  if (high == bytes.size()) return false;
  if (static_cast<uint8_t>(bytes[high]) == carvelle::kSysexEnd) {
    *message = {start, high, true};
    return true;
  }
  // No byte before `high` can be the F7.
  const qsizetype end = bytes.indexOf(char(carvelle::kSysexEnd), high + 1);
  if (end < 0) return false;
  *message = {start, end, false};
  return true;
}

// The refusal of a file that is no program file: what was expected, then
// `numbers`, on a line of their own.
QString NotAProgramFileText(const QString& numbers) {
  return QStringLiteral("It is not a Zizirar I program file: one program, as Save Single Program "
                        "saves it, was expected.\n(%1)")
      .arg(numbers);
}

}  // namespace

QList<QByteArray> SortSysexFile(const QByteArray& bytes) {
  QList<QByteArray> collection;
  // Each search starts where the last message ended, so the split reads
  // every byte once. Without an F0, or without an F7 after one, no message
  // can follow: the split ends there.
  Message message;
  for (qsizetype position = 0; NextMessage(bytes, position, &message);
       position = message.end + 1) {
    collection.append(bytes.mid(message.start, message.end - message.start + 1));
  }
  return collection;
}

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
  // The reasons are read by musicians first: what kind of file was
  // expected, in words; then, on a line of their own, the numbers for
  // whoever looks further.
  if (size < format::kFramedProgramFileMin || size > format::kFramedProgramFileMax) {
    return Status::Error(
        NotAProgramFileText(QStringLiteral("It holds %1; a program file holds %2, %3 or %4 to %5 bytes.")
                                .arg(carvelle::CountedNoun(size, "byte", "bytes"))
                                .arg(format::kRawProgramFileSize)
                                .arg(format::kRawProgramWithLeadSize)
                                .arg(format::kFramedProgramFileMin)
                                .arg(format::kFramedProgramFileMax)));
  }
  const QByteArray start(1, char(carvelle::kSysexStart));
  const QByteArray end(1, char(carvelle::kSysexEnd));
  const QByteArray cut = GetDataFromFile(start, end, bytes);
  if (cut.isEmpty())
    return Status::Error(NotAProgramFileText(QStringLiteral("It holds no SysEx message (F0 ... F7).")));
  const QByteArray message = start + cut + end;
  const Status dump = carvelle::CheckDump(message);
  if (!dump.ok()) {
    return Status::Error(
        QStringLiteral("It is not a whole Zizirar I program: the program message in it is "
                       "damaged.\n(%1.)")
            .arg(dump.reason()));
  }
  *record = SevenBitPacking::UnPackData(message);
  return Status::Ok();
}

carvelle::Status LoadProgramSingleFile(EditorMemory::ProgramBanks& banks,
                                       carvelle::EditBuffer& edit, carvelle::Questions& questions,
                                       carvelle::MidiOutput& output, const QByteArray& bytes,
                                       int bank, int prog, carvelle::BankListSignals* slot_lists) {
  QByteArray record;
  const carvelle::Status read = ReadProgramFile(bytes, &record);
  if (!read.ok()) return read;
  ProgramRecord program;
  program.SetData(record);
  if (slot_lists != nullptr) {
    if (bank < 0 || bank >= carvelle::kWritableBanks || prog < 0 ||
        prog >= carvelle::kProgramsPerBank) {
      return carvelle::Status::Error(
          QStringLiteral("%1 cannot take a program: only the User and Factory banks are written "
                         "into the instrument")
              .arg(carvelle::FormatPrg(bank, prog)));
    }
    ProgramMessages::WriteOrStoreProgram(banks, edit.undo_history(), *slot_lists, output, program,
                                         bank, prog);
    carvelle::TellIfNotWritten(questions, output, carvelle::FormatPrg(bank, prog),
                               QStringLiteral("the loaded program"));
    return carvelle::Status::Ok();
  }
  ProgramRecord& edited = edit.program();
  edit.TakenFromElsewhere();
  edited.BulkEdit(carvelle::EditCommand::kProgramLoad, QString(), [&] { edited.SetData(record); });
  edited.DisplaySound();
  return carvelle::Status::Ok();
}

carvelle::Status ReadBankFile(const QByteArray& bytes, std::array<QByteArray, 128>* programs) {
  using carvelle::Status;
  static_assert(format::kBankFileMessages == 128);
  const QList<QByteArray> collection = SortSysexFile(bytes);
  const qsizetype count = collection.size();
  if (count != format::kBankFileMessages && count != format::kDoubleBankFileMessages) {
    return Status::Error(
        QStringLiteral("It is not a Zizirar I bank file: a whole bank of programs, as Save "
                       "Program Bank saves it, was expected.\n(It holds %1; a bank file holds "
                       "%2 or %3.)")
            .arg(carvelle::CountedNoun(count, "SysEx message", "SysEx messages"))
            .arg(format::kBankFileMessages)
            .arg(format::kDoubleBankFileMessages));
  }
  std::array<QByteArray, 128> read;
  for (int slot = 0; slot < format::kBankFileMessages; ++slot) {
    const QByteArray& message = collection[slot];
    // Messages of other lengths (an edit-buffer dump, a foreign message)
    // leave their slot as it is; the position alone names the slot.
    if (message.size() != carvelle::kProgramDumpSize) continue;
    const Status dump = carvelle::CheckDump(message);
    if (!dump.ok()) {
      return Status::Error(
          QStringLiteral("It is not a whole Zizirar I bank: its program message %1 is "
                         "damaged.\n(%2.)")
              .arg(slot + 1)
              .arg(dump.reason()));
    }
    read[static_cast<size_t>(slot)] = SevenBitPacking::UnPackData(message);
  }
  *programs = std::move(read);
  return Status::Ok();
}

QByteArray ProgramBankFileText(const EditorMemory::ProgramBanks& banks, int bank) {
  if (bank < 0 || bank >= carvelle::kBankCount) return QByteArray();
  const auto& programs = banks[static_cast<size_t>(bank)];
  for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
    if (!programs[static_cast<size_t>(slot)].OK()) return QByteArray();
  }
  SysexExport::ExportQueue queue;
  SysexExport::FormatProgramBank(queue, banks, bank, true);
  QByteArray text;
  text.reserve(format::kProgramBankFileSize);
  for (const QByteArray& message : queue.program_dumps) text += message;
  return text.size() == format::kProgramBankFileSize ? text : QByteArray();
}

QByteArray SaveAllBanksasSysexFile(const EditorMemory::ProgramBanks& banks) {
  QByteArray text;
  text.reserve(format::kAllBanksSysexSize);
  for (int bank = 0; bank < format::kAllBanksSysexBanks; ++bank) {
    for (int slot = 0; slot < carvelle::kProgramsPerBank; ++slot) {
      text +=
          banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].FormatProgramRom(bank, slot);
    }
  }
  return text;
}

carvelle::Status LoadSysexFileToBanks(carvelle::BankLoaderSignals& loader, const QByteArray& bytes,
                                      const QString& file_name, int* skipped) {
  // The split of SortSysexFile, keeping only the fileable program dumps.
  // A message with a byte of 0x80 or above between F0 and F7 is no dump;
  // one with data bytes only needs no second pass over them. The dumps
  // are views into `bytes`, which outlives the hand-over below: nothing is
  // copied.
  int count = 0;
  QList<QByteArray> dumps;
  dumps.reserve(bytes.size() / carvelle::kProgramDumpSize);
  Message message;
  for (qsizetype position = 0; NextMessage(bytes, position, &message); position = message.end + 1) {
    ++count;
    if (!message.data_only || message.end - message.start + 1 != carvelle::kProgramDumpSize) {
      continue;
    }
    const QByteArray dump =
        QByteArray::fromRawData(bytes.constData() + message.start, carvelle::kProgramDumpSize);
    if (FileableDump(dump)) dumps.append(dump);
  }
  const int others = count - static_cast<int>(dumps.size());
  if (skipped) *skipped = others;
  if (dumps.isEmpty()) {
    return carvelle::Status::Error(QStringLiteral("No Zizirar I Programs Data found in this file!"));
  }
  if (!loader.HasLoader()) return carvelle::Status::Error(QStringLiteral("The bank loader is not available."));
  QString status = file_name;
  if (others > 0) {
    status += QStringLiteral("  (%1 other messages skipped)").arg(others);
  }
  loader.SysexLoaded(dumps, status.trimmed(), -1);
  return carvelle::Status::Ok();
}

}  // namespace FileLoading
