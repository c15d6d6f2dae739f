/*
 * Runs the real quit sequence against a scripted user and reads the reported failures back out of
 * the warning text.
 */
#include "support/QuitAnswers.h"

#include <gtest/gtest.h>

#include "services/QuitSequence.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

QuitOutcome QuitAnswering(bool quit_despite) {
  ScriptedAsker asker(CurrentSession().questions());
  // The queued Yes goes to the first real question; the standing answer serves any later one.
  asker.answers = {carvelle::Answer::kYes};
  asker.standing = quit_despite ? carvelle::Answer::kYes : carvelle::Answer::kNo;
  QuitOutcome outcome;
  outcome.stays = QuitSequence::QuitApp(CurrentSession().questions(), CurrentSession().quit_steps(),
                                        SessionIo(), CurrentSession().settings(), SessionMidi());
  for (const carvelle::Question& question : asker.asked) {
    if (!question.warning) continue;
    // "Some of your data could not be saved:\n\n<one per line>\n\nQuit anyway? ..."
    outcome.failures = question.text.section(QStringLiteral("\n\n"), 1, 1).split('\n');
    // Rebuilding the question from the parsed list proves that the parsing lost nothing.
    EXPECT_EQ(question, QuitSequence::QuitDespiteQuestion(outcome.failures));
  }
  return outcome;
}

}  // namespace carvelle_test
