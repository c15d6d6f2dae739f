#pragma once

#include <QStringList>

#include <deque>
#include <functional>
#include <ostream>
#include <optional>
#include <vector>

#include "model/Question.h"

namespace carvelle_test {

// The program's questions answered from a script, for as long as the
// asker lives: it installs itself as the asker of `questions` (which must
// outlive it) when made and removes the asker when destroyed. Every question and notice is recorded
// in order.
//
// A notice (OK alone) is answered OK and takes no scripted answer. Any
// other question takes the next queued answer; with none queued, the
// standing answer where the question offers it, else what the program
// answers with no one to ask (Cancel, or No for a Yes/No question). A
// queued answer the question does not offer fails the test.
class ScriptedAsker {
 public:
  explicit ScriptedAsker(carvelle::Questions& questions);
  ~ScriptedAsker();
  ScriptedAsker(const ScriptedAsker&) = delete;
  ScriptedAsker& operator=(const ScriptedAsker&) = delete;

  // Installs the asker again, over one that code under test installed.
  void Install();

  // The texts of every question and notice asked, in order.
  QStringList Texts() const;
  // Forgets the questions asked so far.
  void Forget() { asked.clear(); }

  std::deque<carvelle::Answer> answers;      // taken in order
  std::optional<carvelle::Answer> standing;  // when the queue is empty
  std::vector<carvelle::Question> asked;
  // Runs at each question before it is answered, while the box would be
  // open.
  std::function<void(const carvelle::Question&)> on_question;

 private:
  carvelle::Answer Reply(const carvelle::Question& question);

  carvelle::Questions& questions_;
};

}  // namespace carvelle_test

namespace carvelle {

// Shows a question in test failures as its choices and text.
void PrintTo(const Question& question, std::ostream* out);

}  // namespace carvelle
