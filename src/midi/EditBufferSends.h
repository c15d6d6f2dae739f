#pragma once

namespace carvelle {

class EditBuffer;
struct MidiState;

// Sends the editor's changes of `buffer` to the instrument through the
// transport of `midi`: a parameter as one NRPN on the editor's channel, a
// replaced program as an edit-buffer dump. Changes that came from the
// instrument or from a program being shown are not sent back. Connected
// once by whoever owns `buffer`; the connection ends with it.
void SendEditBufferChanges(MidiState& midi, EditBuffer& buffer);

}  // namespace carvelle
