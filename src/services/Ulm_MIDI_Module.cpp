#include "services/Ulm_MIDI_Module.h"

#include <cassert>

#include "services/Bank_Module.h"
#include "services/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/N_o_t_e_s.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DumpRouting.h"
#include "model/EditBuffer.h"
#include "format/MessageText.h"
#include "format/ProgramFormat.h"
#include "services/Program_Module.h"
#include "format/ResourceLayouts.h"

namespace Ulm_MIDI_Module {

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
  return message.size() >= 5 && message.startsWith(Declarations::State().QHEAD) &&
         static_cast<uint8_t>(message.back()) == kSysexEnd;
}

}  // namespace

void MIDIExclRec(const QByteArray& message) {
  // Dumps of 0..15 bytes are reported by the dump handlers, so a damaged
  // short dump still reaches the user; everything else needs the frame.
  if (message.size() < 4 || !message.startsWith(Declarations::State().QHEAD)) return;
  const uint8_t number = static_cast<uint8_t>(message[3]);
  const bool is_dump = number == kMsgProgramDump || number == kMsgEditDump;
  if (!HasFrame(message) && !(is_dump && message.size() <= 15)) return;
  if (Bank_Module::Exchange().EXCH_ENA) {
    // Right after an exchange or a replacement the next complete message,
    // whatever its kind, is the instrument's echo of the write: dropped.
    Bank_Module::Exchange().EXCH_ENA = false;
    return;
  }
  carvelle::DumpRoutingTarget* target = Program_Module::DumpTarget();
  const carvelle::ChangeOriginScope received(Declaration_Module::State().EVL_EDIT.Changes(),
                                             carvelle::ChangeOrigin::kInstrument);
  switch (number) {
    case kMsgProgramDump:
      MIDI_Module::ProgramTransport().SetInstrumentOnline(true);
      Program_Module::SoundDump(message);
      break;
    case kMsgEditDump:
      MIDI_Module::ProgramTransport().SetInstrumentOnline(true);
      Program_Module::PanelDump(message);
      break;
    case carvelle::kMsgGlobalsDump:
      if (message.size() < kGlobalsDumpMin) return;
      MIDI_Module::ProgramTransport().SetInstrumentOnline(true);
      if (MIDI_IO* io = MIDI_IO::Existing()) io->SetOnLine();
      if (target) target->MainDump(message);
      break;
    case carvelle::kMsgSampleNames:
      if (message.size() < carvelle::resource_layout::kSampleNamesMinSize) return;
      if (target) target->SaveSamples(message);
      break;
    default:
      break;
  }
}

void DumpRequest(int type, int bank, int prog) {
  assert(type == 5 || type == 6 || type == 14);
  QByteArray buffer = Declarations::State().QHEAD;
  switch (type) {
    case 5:
      buffer.append(static_cast<char>(carvelle::kMsgProgramRequest));
      buffer.append(static_cast<char>(bank));
      buffer.append(static_cast<char>(prog));
      Program_Module::SetRequestedSlot(bank, prog);
      break;
    case 6:
      N_o_t_e_s::OnLineTest(carvelle::kEditDumpSize);
      buffer.append(static_cast<char>(carvelle::kMsgEditRequest));
      break;
    case 14:
      N_o_t_e_s::OnLineTest(kGlobalsDumpSize);
      buffer.append(static_cast<char>(carvelle::kMsgGlobalsRequest));
      break;
    default:
      return;
  }
  buffer.append(static_cast<char>(kSysexEnd));
  MIDI_Module::Send_sysex(buffer);
}

}  // namespace Ulm_MIDI_Module
