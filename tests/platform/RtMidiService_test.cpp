/*
 * Checks how MIDI port names are shortened for display, and that the service answers every call
 * quietly, with false, -1 or an empty list, on a machine without MIDI.
 */
#include "platform/RtMidiService.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "midi/MidiConnection.h"
#include "services/MidiPorts.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"

namespace {

TEST(RtMidiService, PortNamesDropTheNumbersThatChangeBetweenRuns) {
  struct Case {
    const char* system;
    const char* shown;
  };
  // Only the last blank and the number pair after it are cut: "MIDI 1 24:0" keeps its 1, and
  // "Port-0 14:0" keeps its 0.
  const Case cases[] = {
      {"Zizirar I:Zizirar I MIDI 1 24:0", "Zizirar I:Zizirar I MIDI 1"},
      {"Zizirar I:Zizirar I 128:0", "Zizirar I:Zizirar I"},
      {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
      {"Zizirar I", "Zizirar I"},  // other systems give no numbers
  };
  for (const Case& c : cases) {
    EXPECT_EQ(carvelle::RtMidiService::DisplayName(c.system), c.shown);
  }
}

TEST(RtMidiService, StartsOfflineWhereTheSystemHasNoMidi) {
  // The MIDI state belongs to the shared test session, so earlier tests could have left something
  // in it.
  carvelle_test::ResetMidiModules();
  carvelle::RtMidiService service;
  const carvelle::Status started = MidiPorts::MidiInitialize(
      carvelle_test::SessionMidi(), carvelle_test::CurrentSession().settings(), &service);
  // The checks below hold only without MIDI, which is known once the service has been started.
  if (service.Available()) GTEST_SKIP() << "this machine has MIDI";
  EXPECT_EQ(started.reason(), "Couldn't create a MIDI Client...");
  EXPECT_TRUE(service.InputPortNames().isEmpty());
  EXPECT_FALSE(service.OpenOutput(0));
  EXPECT_EQ(service.OpenInputIndex(carvelle::PortRole::kInstrument), -1);
  MidiConnection::SendNrpn(carvelle_test::SessionMidi(), 1, 1);  // harmless
  const uint8_t bytes[] = {0xF0, 0xF7};
  service.Send(bytes);
  (void)MidiPorts::CloseMidi(carvelle_test::SessionMidi(),
                             carvelle_test::CurrentSession().settings());
  carvelle_test::ResetMidiModules();
}

}  // namespace
