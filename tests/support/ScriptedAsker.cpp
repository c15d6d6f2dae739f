/*
 * Stands in for the user by routing the program's questions to Reply, which records each one and
 * picks an answer from the script.
 */
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

namespace carvelle_test {

using carvelle::Choices;
using carvelle::Question;

ScriptedAsker::ScriptedAsker(carvelle::Questions& questions) : questions_(questions) { Install(); }

void ScriptedAsker::Install() {
  // The installed function holds this pointer, so the destructor must remove it.
  questions_.SetAsker([this](const Question& question) { return Reply(question); });
}

ScriptedAsker::~ScriptedAsker() { questions_.SetAsker(nullptr); }

QStringList ScriptedAsker::Texts() const {
  QStringList texts;
  for (const Question& question : asked) texts << question.text;
  return texts;
}

carvelle::Answer ScriptedAsker::Reply(const Question& question) {
  // Recording comes before the callback, and the queue is read after it, so on_question can
  // inspect the question in asked and still queue its answer.
  asked.push_back(question);
  if (on_question) on_question(question);
  if (question.choices == Choices::kOk) return carvelle::Answer::kOk;
  if (!answers.empty()) {
    const carvelle::Answer answer = answers.front();
    answers.pop_front();
    if (question.Offers(answer)) return answer;
    ADD_FAILURE() << "the scripted answer " << static_cast<int>(answer) << " is not offered by \""
                  << question.text.toStdString() << "\"";
    return carvelle::Unanswered(question);
  }
  if (standing && question.Offers(*standing)) return *standing;
  return carvelle::Unanswered(question);
}

}  // namespace carvelle_test

namespace carvelle {

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in Question's namespace.
void PrintTo(const Question& question, std::ostream* out) {
  *out << "{choices " << static_cast<int>(question.choices) << ", \"" << question.text.toStdString() << "\"}";
}

}  // namespace carvelle
