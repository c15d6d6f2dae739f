#include "services/InstrumentSysex.h"

#include <cassert>

#include "format/MessageText.h"
#include "format/ProgramFormat.h"
#include "format/ResourceLayouts.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "model/SysexProtocol.h"
#include "services/CurrentProgram.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramExchange.h"

namespace InstrumentSysex {

QString DisplayExcl(const QByteArray& message) { return carvelle::HexBytes(message); }

namespace {

using carvelle::kMsgEditDump;
using carvelle::kMsgProgramDump;
using carvelle::kGlobalsDumpMin;
using carvelle::kGlobalsDumpSize;
using carvelle::kSysexEnd;
// A global-parameters dump longer than the settings have room for is still
// taken: the values past the last setting are left out where it is stored.

bool HasFrame(const QByteArray& message) {
  return message.size() >= 5 && message.startsWith(SysexProtocol::SysexHeader()) &&
         static_cast<uint8_t>(message.back()) == kSysexEnd;
}

}  // namespace

void ReceiveSysex(carvelle::MidiState& midi, carvelle::EditBuffer& edit,
                  carvelle::EditBufferJobMarks& jobs, ProgramExchange::SlotExchange& exchange,
                  const QByteArray& message) {
  // Dumps of 0..15 bytes are reported by the dump handlers, so a damaged
  // short dump still reaches the user; everything else needs the frame.
  if (message.size() < 4 || !message.startsWith(SysexProtocol::SysexHeader())) return;
  const uint8_t number = static_cast<uint8_t>(message[3]);
  const bool is_dump = number == kMsgProgramDump || number == kMsgEditDump;
  if (!HasFrame(message) && !(is_dump && message.size() <= 15)) return;
  if (exchange.pair().exchanging) {
    // Right after an exchange or a replacement the next complete message,
    // whatever its kind, is the instrument's echo of the write: dropped.
    exchange.pair().exchanging = false;
    return;
  }
  const carvelle::ChangeOriginScope received(&edit, carvelle::ChangeOrigin::kInstrument);
  switch (number) {
    case kMsgProgramDump:
      midi.transport.SetInstrumentOnline(true);
      CurrentProgram::SoundDump(exchange.banks(), edit.program(), midi.received_data,
                                midi.selection, message);
      break;
    case kMsgEditDump:
      midi.transport.SetInstrumentOnline(true);
      CurrentProgram::PanelDump(edit.program(), midi.received_data, jobs, message);
      break;
    case carvelle::kMsgGlobalsDump:
      if (message.size() < kGlobalsDumpMin) return;
      midi.transport.SetInstrumentOnline(true);
      if (MidiSetupTimers* io = MidiSetupTimers::Existing(midi)) io->SetOnLine();
      emit midi.received_data.GlobalsDumpReceived(message);
      break;
    case carvelle::kMsgSampleNames:
      if (message.size() < carvelle::resource_layout::kSampleNamesMinSize) return;
      emit midi.received_data.SampleNamesReceived(message);
      break;
    default:
      break;
  }
}

void DumpRequest(carvelle::MidiState& midi, int type, int bank, int prog) {
  assert(type == 5 || type == 6 || type == 14);
  QByteArray buffer = SysexProtocol::SysexHeader();
  switch (type) {
    case 5:
      buffer.append(static_cast<char>(carvelle::kMsgProgramRequest));
      buffer.append(static_cast<char>(bank));
      buffer.append(static_cast<char>(prog));
      CurrentProgram::SetRequestedSlot(midi.selection, bank, prog);
      break;
    case 6:
      OnlineCheck::OnLineTest(midi, carvelle::kEditDumpSize);
      buffer.append(static_cast<char>(carvelle::kMsgEditRequest));
      break;
    case 14:
      OnlineCheck::OnLineTest(midi, kGlobalsDumpSize);
      buffer.append(static_cast<char>(carvelle::kMsgGlobalsRequest));
      break;
    default:
      return;
  }
  buffer.append(static_cast<char>(kSysexEnd));
  MidiConnection::SendSysex(midi, buffer);
}

}  // namespace InstrumentSysex
